/*
 * Lays out short texts and checks the lines, positions and styles of the glyphs that result.
 * Widths are measured with the layout itself through WidthOf, so expectations do not depend on the
 * font's numbers. Shown turns a layout back into a string with a bar at each line break, which
 * lets a case state its lines as text.
 */
#include "Engine/Graphics/TextLayout.h"

#include "Base/Text.h"

#include <gtest/gtest.h>

namespace Orvak::Engine {
namespace {

constexpr TextStyle Style{.size = 40};

float WidthOf(std::string_view text) {
    return TextLayout(text, Style).Size().x;
}

/// The glyphs that would be drawn, with a bar wherever the next one is lower.
std::string Shown(const TextLayout& layout) {
    std::string shown;
    const TextLayout::Glyph* previous = nullptr;
    for (const auto& glyph : layout.Glyphs()) {
        // y grows upwards, so a lower glyph starts a new line.
        if (previous && glyph.position.y < previous->position.y) shown += '|';
        shown += Text::Encode(glyph.character);
        previous = &glyph;
    }
    return shown;
}

TEST(TextLayoutTest, BreaksLines) {
    const struct {
        std::string_view text;
        std::string_view roomFor;
        int maxLines;
        std::string_view shown;
    } cases[] = {
        {"pop them all", "pop them", 0, "pop them|all"},
        {"pop\nthem all", "pop them all", 0, "pop|them all"},
        {"pop<br>all", "pop them all", 0, "pop|all"},
        {"a top-notch shot", "a top-notc", 0, "a top-|notch shot"},
        {"0000000", "000", 0, "000|000|0"},
        {"ab", "", 0, "a|b"},
        {"000 000 000", "000", 3, "000|000|000"},
        {"0000000000", "0000…", 1, "0000…"},
        {"0\n0\n0", "0000", 2, "0|0…"},
    };
    for (const auto& c : cases) {
        // The room is the width of a sample text and 2 more for rounding. An empty sample leaves
        // room for no letter, yet each line still takes one; a maxLines of 0 sets no limit.
        const TextLayout layout(c.text, Style, {.maxWidth = WidthOf(c.roomFor) + 2, .maxLines = c.maxLines});
        EXPECT_EQ(Shown(layout), c.shown);
        EXPECT_EQ(layout.IsTruncated(), c.shown.ends_with("…")) << c.text;
    }
}

TEST(TextLayoutTest, KeepsItsLinesWhenGivenItsOwnWidth) {
    constexpr std::string_view text = "Today a very wavy, well-aimed shot at Velmora's towers won every prize";
    for (int width = 60; width < 1500; width += 7) {
        const auto room = static_cast<float>(width);
        const TextLayout first(text, Style, {.maxWidth = room});
        EXPECT_LE(first.Size().x, room + 0.1f);
        // Laid out again in exactly its widest line, the text must not break earlier through
        // rounding.
        EXPECT_EQ(Shown(TextLayout(text, Style, {.maxWidth = first.Size().x})), Shown(first)) << room;
    }
}

TEST(TextLayoutTest, AlignsShortLinesInTheWidest) {
    const float spare = WidthOf("0000") - WidthOf("0");
    EXPECT_NEAR(TextLayout("0\n0000", Style, {.align = TextAlign::Center}).Glyphs()[0].position.x, spare / 2, 0.01);
    EXPECT_NEAR(TextLayout("0\n0000", Style, {.align = TextAlign::Right}).Glyphs()[0].position.x, spare, 0.01);
}

TEST(TextLayoutTest, AppliesKnownTagsAndShowsTheRest) {
    // The tags overlap without nesting: bold covers b and c, the colour c and d.
    const TextLayout layout("a<b>b<color=#FF008A>c</b>d</color>e <i> <color=nope> 1<2", Style);
    EXPECT_EQ(layout.PlainText(), "abcde <i> <color=nope> 1<2");
    const auto glyphs = layout.Glyphs();
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(glyphs[i].bold, i == 1 || i == 2) << i;
        EXPECT_EQ(glyphs[i].color == Color::Rgb(0xFF008A), i == 2 || i == 3) << i;
    }
    EXPECT_EQ(Shown(TextLayout("<b>x</b>", Style, {.markup = false})), "<b>x</b>");
}

TEST(TextLayoutTest, ReplacesWhatItCannotShow) {
    // A byte that is never valid, a character without a glyph and a sequence cut short give one
    // replacement each. The literal is split because the a would otherwise be read as part of the
    // hex escape.
    EXPECT_EQ(Shown(TextLayout("é\xFF"
                               "a🦊\xE2\x82",
                  Style)),
        "é\uFFFDa\uFFFD\uFFFD");
}

TEST(TextLayoutTest, Kerns) {
    EXPECT_LT(WidthOf("To"), WidthOf("T") + WidthOf("o") - 1);
}

TEST(TextLayoutTest, PutsTheCaretBetweenCharacters) {
    const TextLayout layout("aé ", Style);
    EXPECT_EQ(layout.CaretX(4), layout.Size().x);
    // Offsets count bytes: é takes two, so 2 lies inside it and is left out. One unit past a caret
    // must still give that caret, even at the end.
    for (const std::size_t offset : {0, 1, 3, 4}) EXPECT_EQ(layout.OffsetAt(layout.CaretX(offset) + 1), offset);
}

} // namespace
} // namespace Orvak::Engine
