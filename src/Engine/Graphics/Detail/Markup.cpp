/*
 * Turns marked-up text into plain UTF-8 and a list of glyphs that carry their style. The reader
 * walks the text once: a tag it knows changes the bold depth or the colour stack, or adds a line
 * break, and everything else becomes a glyph in the current style.
 */
#include "Engine/Graphics/Detail/Markup.h"

#include <utf8.h>

namespace Orvak::Engine {
namespace {

class MarkupReader final {
public:
    explicit MarkupReader(bool bold) : _baseBold(bold) {}

    StyledText Read(std::string_view text, bool markup) && {
        const std::string valid = utf8::replace_invalid(text);
        for (std::string_view rest = valid; !rest.empty();) {
            // A '<' with no '>' after it, or one whose tag is refused, falls through and is added
            // as an ordinary character; "<i>" thus shows as three glyphs.
            const std::size_t close = markup && rest[0] == '<' ? rest.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(rest.substr(1, close - 1))) {
                rest.remove_prefix(close + 1);
                continue;
            }
            auto next = rest.begin();
            Add(utf8::unchecked::next(next));
            rest = {next, rest.end()};
        }
        return std::move(_result);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "b") {
            ++_boldDepth;
        } else if (tag == "/b") {
            // A surplus closing tag is ignored, so it cannot cancel a later opening one.
            _boldDepth = std::max(_boldDepth - 1, 0);
        } else if (tag == "br") {
            Add(U'\n');
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else {
            return tag.starts_with("color=") && PushColor(tag.substr(tag.find('=') + 1));
        }
        return true;
    }

    bool PushColor(std::string_view value) {
        if (value.size() > 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        const auto color = Color::Parse(value);
        if (color) _colors.push_back(*color);
        // False makes the caller show the whole tag as text.
        return color.has_value();
    }

    void Add(char32_t character) {
        _result.glyphs.push_back({
            .character = character,
            .bold = _baseBold || _boldDepth > 0,
            .color = _colors.empty() ? std::nullopt : std::optional(_colors.back()),
            .offset = _result.plain.size(),
        });
        // Appended after the glyph is recorded, so that its offset is the byte where the character
        // starts.
        utf8::append(character, _result.plain);
    }

    bool _baseBold;
    int _boldDepth = 0;
    std::vector<Color> _colors;
    StyledText _result;
};

} // namespace

StyledText ReadStyledText(std::string_view text, bool bold, bool markup) {
    return MarkupReader(bold).Read(text, markup);
}

} // namespace Orvak::Engine
