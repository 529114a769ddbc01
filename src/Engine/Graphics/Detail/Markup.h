#pragma once

#include "Engine/Graphics/TextLayout.h"

namespace Orvak::Engine {

struct StyledText {
    std::string plain;                     ///< Valid UTF-8.
    std::vector<TextLayout::Glyph> glyphs; ///< One for each character of `plain`, not yet measured or placed.
};

StyledText ReadStyledText(std::string_view text, bool bold, bool markup);

} // namespace Orvak::Engine
