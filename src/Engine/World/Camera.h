#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"

namespace Orvak::Engine {

/// Looks straight at the world from its object's position and fills the screen. Without one no world is drawn.
class Camera final : public Component {
public:
    explicit Camera(float orthographicSize = 5) : _orthographicSize(orthographicSize) {}

    /// The running camera that was enabled last, or null.
    static Camera* Main();

    /// Half the height of the view, in world units.
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    /// Width over height.
    [[nodiscard]] float Aspect() const;
    /// The part of the world that is on the screen.
    [[nodiscard]] Rect View() const;

    [[nodiscard]] Affine WorldToScreen() const;
    [[nodiscard]] Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen().Point(point); }
    [[nodiscard]] Vec2 ScreenToWorldPoint(Vec2 point) const { return WorldToScreen().Inverse().Point(point); }

private:
    void OnEnabled() override;

    float _orthographicSize;
};

} // namespace Orvak::Engine
