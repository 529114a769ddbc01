/*
 * Draws a sprite at its own bounds or stretched to a set size.
 */
#include "Engine/World/SpriteRenderer.h"

#include "Engine/Graphics/Painter.h"

namespace Orvak::Engine {

Rect SpriteRenderer::LocalBounds() const {
    if (!_size) return _sprite.Bounds();
    // Keeps the pivot at the origin: 4 by 2 with a centred pivot starts at (-2, -1).
    const Vec2 corner = -*_size * _sprite.Pivot();
    return Rect::FromCorners(corner, corner + *_size);
}

void SpriteRenderer::Draw(Painter& painter) {
    painter.DrawSliced(_sprite, LocalBounds(), _color, 1 / Engine::Sprite::PixelsPerUnit);
}

} // namespace Orvak::Engine
