/*
 * Maps between world and screen from the owner's position and half the view's height.
 */
#include "Engine/World/Camera.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Screen.h"
#include "Engine/World/WorldRenderer.h"

namespace Orvak::Engine {

Camera* Camera::Main() {
    return WorldRenderer::Current().MainCamera();
}

float Camera::Aspect() const {
    const Vec2 screen = Screen::Current().size;
    return screen.x / screen.y;
}

Rect Camera::View() const {
    // At size 5 on a 1920 by 1080 screen this is about 17.8 by 10 units.
    return Rect::Around(Owner().Position(), Vec2{Aspect(), 1} * (2 * _orthographicSize));
}

Affine Camera::WorldToScreen() const {
    const Vec2 middle = Screen::Current().size / 2;
    // Here 540 / 5 = 108 pixels per unit, the same on both axes.
    const float pixelsPerUnit = middle.y / _orthographicSize;
    return Affine::From(middle - Owner().Position() * pixelsPerUnit, 0, {pixelsPerUnit, pixelsPerUnit});
}

void Camera::OnEnabled() {
    WorldRenderer::Current().Add(*this);
}

} // namespace Orvak::Engine
