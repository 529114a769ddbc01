#pragma once

#include "Engine/Graphics/TextStyle.h"

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvak::Engine {

struct TextOptions {
    float maxWidth = std::numeric_limits<float>::infinity();
    TextAlign align = TextAlign::Left;
    int maxLines = 0;   ///< Text beyond the last line becomes an ellipsis; 0 means no limit.
    bool markup = true; ///< Reads <b>, <color=...> and <br>. Any other tag is shown as it stands.
};

/// A text broken into lines and measured, in the units of its style's size. It does not depend on the window.
class TextLayout final {
public:
    struct Glyph {
        char32_t character = 0;
        Vec2 position; ///< On the baseline, from the top left of the text.
        bool bold = false;
        std::optional<Color> color; ///< Set by markup.
        std::size_t offset = 0;     ///< Where it starts in the plain text, in bytes.
        float advance = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const TextOptions& options = {});

    /// The box around the text: the widest line, in which the others are aligned, by the height of all lines. An empty
    /// text is one line high. Laying out again with this width as the maximum gives the same lines.
    [[nodiscard]] Vec2 Size() const { return _size; }

    [[nodiscard]] int LineCount() const { return _lineCount; }
    [[nodiscard]] bool IsTruncated() const { return _isTruncated; }
    [[nodiscard]] const TextStyle& Style() const { return _style; }
    [[nodiscard]] std::span<const Glyph> Glyphs() const { return _glyphs; }

    /// The whole text without its markup.
    [[nodiscard]] const std::string& PlainText() const { return _plainText; }

    /// Where the caret stands before the byte `offset` of a one-line text, and the offset nearest to `x`.
    [[nodiscard]] float CaretX(std::size_t offset) const;
    [[nodiscard]] std::size_t OffsetAt(float x) const;

    /// Recolours the text without measuring it again.
    void SetColor(Color color) { _style.color = color; }

    static std::string StripMarkup(std::string_view text);

private:
    TextStyle _style;
    std::string _plainText;
    std::vector<Glyph> _glyphs;
    Vec2 _size;
    int _lineCount = 0;
    bool _isTruncated = false;
};

} // namespace Orvak::Engine
