#include "Engine/World/SpriteRenderer.h"

#include "Engine/Graphics/Painter.h"

namespace Orvak::Engine {

void SpriteRenderer::SetFlip(bool horizontally, bool vertically) {
    _flip = Affine::From({}, 0, {horizontally ? -1.0f : 1.0f, vertically ? -1.0f : 1.0f});
}

Rect SpriteRenderer::LocalBounds() const {
    return _flip.Bounds(UnflippedBounds());
}

void SpriteRenderer::Draw(Painter& painter) {
    const Affine transform = painter.Transform();
    painter.SetTransform(transform * _flip);
    painter.DrawSliced(_sprite, UnflippedBounds(), _color, 1 / Engine::Sprite::PixelsPerUnit);
    painter.SetTransform(transform);
}

Rect SpriteRenderer::UnflippedBounds() const {
    if (!_size) return _sprite.Bounds();
    const Vec2 corner = -*_size * _sprite.Pivot();
    return Rect::FromCorners(corner, corner + *_size);
}

} // namespace Orvak::Engine
