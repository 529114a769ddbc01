#pragma once

#include "Base/Color.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/World/Renderer.h"

#include <optional>

namespace Orvak::Engine {

/// Shows a sprite with its pivot at the object's position, `Sprite::PixelsPerUnit` sprite pixels to the unit.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Engine::Sprite sprite = {}, int sortingOrder = 0)
        : Renderer(sortingOrder), _sprite(std::move(sprite)) {}

    [[nodiscard]] const Engine::Sprite& Sprite() const { return _sprite; }
    void SetSprite(Engine::Sprite sprite) { _sprite = std::move(sprite); }

    [[nodiscard]] Orvak::Color Color() const { return _color; }
    void SetColor(Orvak::Color color) { _color = color; }

    /// Stretches it to a size in local units, sliced if the sprite has a border; none gives it its own size back.
    void SetSize(std::optional<Vec2> size) { _size = size; }

    [[nodiscard]] Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    Engine::Sprite _sprite;
    Orvak::Color _color = Colors::White;
    std::optional<Vec2> _size;
};

} // namespace Orvak::Engine
