#include "Game/Tessarin/Launcher/Shooter.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/World/Camera.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Round/Playfield.h"

namespace Orvak::Tessarin {

void Shooter::TrackInput() {
    const auto& input = Engine::Input::Current();
    if (!_isInputEnabled || !_field.CanPlayerShoot()) {
        // A lock interrupts the aim. The press goes on afterwards only if the finger is still down.
        _shootDir.reset();
        _isUserPressing &= input.pointerHeld;
    } else if (input.pointerWentDown) {
        HandleTouchDown();
    } else if (input.pointerWentUp) {
        HandleTouchUp();
    } else {
        HandleTouchMove(input.pointer);
    }
}

void Shooter::HandleTouchMove(Vec2 screenPoint) {
    if (_isUserPressing) _shootDir = DirectionTo(_field.Camera().ScreenToWorldPoint(screenPoint));
}

void Shooter::HandleTouchUp() {
    _isUserPressing = false;
    const auto direction = std::exchange(_shootDir, std::nullopt);
    if (!direction) return;
    // The ray starts inside the loaded bubble and reports it, so the shot leaves from the aim line's origin.
    if (const auto hit = Engine::Physics::Raycast(_field.Launcher().primary, *direction)) {
        _field.Deck().ShootBubble(*direction, hit->point);
    }
}

std::optional<Vec2> Shooter::DirectionTo(Vec2 point) const {
    const Vec2 offset = point - _field.Launcher().primary;
    if (offset.y < 0 || offset.Length() < MinDistanceFromPivot) return std::nullopt;
    if (Degrees(std::atan2(offset.y, std::abs(offset.x))) <= MaxAngle) return std::nullopt;
    return offset.Normalized();
}

} // namespace Orvak::Tessarin
