/*
 * Turns text, with or without markup, into positioned glyphs. The constructor reads the markup,
 * measures each glyph, breaks the glyphs into lines and then places them from the top left, with y
 * falling below zero. Measuring has to come before breaking, since line widths are sums of
 * advances. Each glyph keeps its byte offset in the plain text, which CaretX and OffsetAt use to
 * translate between text and positions.
 */
#include "Engine/Graphics/TextLayout.h"

#include "Engine/Graphics/Detail/Font.h"
#include "Engine/Graphics/Detail/Markup.h"

namespace Orvak::Engine {
namespace {

using Glyph = TextLayout::Glyph;
using Line = std::vector<Glyph>;

constexpr char32_t Ellipsis = U'\u2026';

/// A width that went through layout arithmetic may come back a hair smaller, which must not break a line.
constexpr float Tolerance = 0.05f;

// Dropping the carriage return lets "\r\n" break a line once without showing a box.
bool IsInvisible(const Glyph& glyph) {
    const char32_t c = glyph.character;
    return c == U'\r' || (c >= U'\u200B' && c <= U'\u200F') || (c >= U'\uFE00' && c <= U'\uFE0F') || c == U'\uFEFF';
}

/// Leaves out what is invisible, replaces what the font lacks and sets each advance, kerning included.
void Measure(std::vector<Glyph>& glyphs, float size) {
    std::erase_if(glyphs, IsInvisible);
    Glyph* previous = nullptr;
    for (Glyph& glyph : glyphs) {
        if (glyph.character == U'\n') {
            previous = nullptr;
            continue;
        }
        Font& font = Font::Get(glyph.bold);
        if (glyph.character == U'\t') glyph.character = U' ';
        if (glyph.character < U' ' || !font.Has(glyph.character)) glyph.character = Font::Replacement;
        glyph.advance = font.Advance(glyph.character) * size;
        // Kerning goes into the advance of the left glyph, so a line's width stays a plain sum.
        // Glyphs of different weight come from different fonts and get none, nor do glyphs parted
        // by a line feed.
        if (previous && previous->bold == glyph.bold) {
            previous->advance += font.Kerning(previous->character, glyph.character) * size;
        }
        previous = &glyph;
    }
}

float Width(const Line& line) {
    float width = 0;
    for (const Glyph& glyph : line) width += glyph.advance;
    return width;
}

void TrimEnd(Line& line) {
    while (!line.empty() && line.back().character == U' ') line.pop_back();
}

/// How many of `glyphs` go on the first line: up to a line feed, or whole words while they fit, but at least one.
std::size_t FittingCount(std::span<const Glyph> glyphs, float maxWidth) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].character;
        if (character == U'\n') return i;
        width += glyphs[i].advance;
        // A space never causes a break: it may hang over the edge and is trimmed later. A word too
        // long for a line is cut before the glyph that overflows; needing i > 0 ensures that each
        // line takes something and the loop in BreakLines ends.
        if (character != U' ' && i > 0 && width > maxWidth + Tolerance) return lastBreak > 0 ? lastBreak : i;
        // A line may break after a hyphen inside a word, as in "well-known", but not after one
        // that starts a word, as in "-5".
        if (character == U' ' || (character == U'-' && i > 0 && glyphs[i - 1].character != U' ')) lastBreak = i + 1;
    }
    return glyphs.size();
}

/// As much of the first paragraph of `glyphs` as fits before an ellipsis.
Line Ellipsized(std::span<const Glyph> glyphs, float size, float maxWidth) {
    // There is a first glyph, because BreakLines calls this only while glyphs remain beyond the
    // line.
    Glyph mark = glyphs.front();
    mark.character = Ellipsis;
    mark.advance = Font::Get(mark.bold).Advance(Ellipsis) * size;
    Line line;
    // The ellipsis is counted first, so that room for it is kept whatever else fits.
    float width = mark.advance;
    for (const Glyph& glyph : glyphs) {
        width += glyph.advance;
        if (glyph.character == U'\n' || width > maxWidth + Tolerance) break;
        line.push_back(glyph);
        // The ellipsis takes the colour and offset of the last glyph that fitted, which keeps the
        // offsets in ascending order.
        mark.color = glyph.color;
        mark.offset = glyph.offset;
    }
    TrimEnd(line);
    line.push_back(mark);
    return line;
}

struct Lines {
    std::vector<Line> lines;
    bool isTruncated = false;
};

Lines BreakLines(std::span<const Glyph> rest, float size, const TextOptions& options) {
    Lines result;
    while (true) {
        const std::size_t count = FittingCount(rest, options.maxWidth);
        const bool isLast = count == rest.size();
        // With maxLines 2 this holds once one line is done and the second would not be the last.
        // With 0 it never holds, as the left side is at least 1.
        if (!isLast && std::ssize(result.lines) + 1 == options.maxLines) {
            result.lines.push_back(Ellipsized(rest, size, options.maxWidth));
            result.isTruncated = true;
            return result;
        }
        Line& line = result.lines.emplace_back(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(count));
        // The last line returns untrimmed, so spaces at the end of the text count towards its
        // width and the caret can stand after them.
        if (isLast) return result;
        TrimEnd(line);
        // The line feed itself is skipped. If it ends the text, the next round adds an empty line.
        rest = rest.subspan(rest[count].character == U'\n' ? count + 1 : count);
    }
}

float AlignmentFactor(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const TextOptions& options) : _style(style) {
    StyledText styled = ReadStyledText(text, style.bold, options.markup);
    _plainText = std::move(styled.plain);
    Measure(styled.glyphs, style.size);
    const auto [lines, isTruncated] = BreakLines(styled.glyphs, style.size, options);
    _isTruncated = isTruncated;
    _lineCount = static_cast<int>(lines.size());

    const float lineHeight = Font::LineHeight * style.size;
    _size.y = lineHeight * (1 + static_cast<float>(_lineCount - 1) * style.lineSpacing);
    for (const Line& line : lines) _size.x = std::max(_size.x, Width(line));

    Vec2 pen{0, -Font::Baseline * style.size};
    for (const Line& line : lines) {
        pen.x = (_size.x - Width(line)) * AlignmentFactor(options.align);
        for (const Glyph& glyph : line) {
            _glyphs.emplace_back(glyph).position = pen;
            pen.x += glyph.advance;
        }
        pen.y -= lineHeight * style.lineSpacing;
    }
}

float TextLayout::CaretX(std::size_t offset) const {
    // The binary search needs offsets in ascending order. An offset inside a character, or at one
    // that was left out, gives the next glyph's position.
    const auto next = std::ranges::lower_bound(_glyphs, offset, {}, &Glyph::offset);
    if (next != _glyphs.end()) return next->position.x;
    return _glyphs.empty() ? 0 : _glyphs.back().position.x + _glyphs.back().advance;
}

std::size_t TextLayout::OffsetAt(float x) const {
    // A glyph's middle divides the two sides: for one at 10 with advance 8, x = 13 gives its own
    // offset and x = 15 a later one.
    const auto next = std::ranges::find_if(_glyphs, [x](const Glyph& g) { return x < g.position.x + g.advance / 2; });
    return next != _glyphs.end() ? next->offset : _plainText.size();
}

std::string TextLayout::StripMarkup(std::string_view text) {
    return ReadStyledText(text, false, true).plain;
}

} // namespace Orvak::Engine
