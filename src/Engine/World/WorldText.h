#pragma once

#include "Engine/Graphics/TextLayout.h"
#include "Engine/World/Renderer.h"

namespace Orvak::Engine {

/// A text centred on its object. Its style is measured in sprite pixels, so a size of 50 is half a world unit.
class WorldText final : public Renderer {
public:
    explicit WorldText(std::string_view text, const TextStyle& style = {}, int sortingOrder = 0);

    /// Without markup.
    [[nodiscard]] const std::string& Text() const { return _layout.PlainText(); }
    void SetText(std::string_view text);

    [[nodiscard]] Orvak::Color Color() const { return _layout.Style().color; }
    /// The colour's alpha fades the outline and the shadow too.
    void SetColor(Orvak::Color color) { _layout.SetColor(color); }

    [[nodiscard]] Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    TextLayout _layout;
};

} // namespace Orvak::Engine
