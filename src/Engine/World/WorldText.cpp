/*
 * Lays the text out in sprite pixels and scales it down to world units for both its bounds and its
 * drawing, so the two agree.
 */
#include "Engine/World/WorldText.h"

#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/Sprite.h"

namespace Orvak::Engine {
namespace {

constexpr TextOptions Centered{.align = TextAlign::Center};
constexpr float UnitsPerPixel = 1 / Sprite::PixelsPerUnit;

} // namespace

WorldText::WorldText(std::string_view text, const TextStyle& style, int sortingOrder)
    : Renderer(sortingOrder), _layout(text, style, Centered) {}

void WorldText::SetText(std::string_view text) {
    // The layout is built anew with the old one's style, so a colour set earlier survives a change
    // of text.
    _layout = TextLayout(text, _layout.Style(), Centered);
}

Rect WorldText::LocalBounds() const {
    return Rect::Around({}, _layout.Size() * UnitsPerPixel);
}

void WorldText::Draw(Painter& painter) {
    const Affine transform = painter.Transform();
    painter.SetTransform(transform * Affine::From({}, 0, {UnitsPerPixel, UnitsPerPixel}));
    // Half the width to the left and half the height up puts the origin in the middle: a layout of
    // 200 by 50 pixels starts at {-100, 25}.
    painter.DrawText(_layout, _layout.Size() * Vec2{-0.5f, 0.5f});
    // Gives the painter back the transform it came with.
    painter.SetTransform(transform);
}

} // namespace Orvak::Engine
