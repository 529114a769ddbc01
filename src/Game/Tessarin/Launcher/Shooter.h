#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Orvak::Tessarin {

class Playfield;

/// Aims while the finger is down, and fires when it lifts.
class Shooter final : public Engine::Component {
public:
    /// An aim must be steeper than this, in degrees above the horizontal.
    static constexpr float MaxAngle = 30;
    static constexpr float MinDistanceFromPivot = 0.3f;

    explicit Shooter(Playfield& field) : _field(field) {}

    /// Lengthens the aim line until the scene is left.
    void ApplySuperAim() { _isSuperAimEnabled = true; }
    [[nodiscard]] bool IsSuperAimEnabled() const { return _isSuperAimEnabled; }

    /// Whether the touch that is beginning may aim.
    void SetInputEnabled(bool enabled) { _isInputEnabled = enabled; }

    /// The direction in which a release would fire; none while nothing is aimed.
    [[nodiscard]] std::optional<Vec2> Aim() const { return _shootDir; }

    void HandleTouchDown() { _isUserPressing = true; }
    void HandleTouchMove(Vec2 screenPoint);
    void HandleTouchUp();

    /// Follows the finger as it is in this frame.
    void TrackInput();

private:
    [[nodiscard]] std::optional<Vec2> DirectionTo(Vec2 point) const;

    Playfield& _field;
    std::optional<Vec2> _shootDir;
    bool _isSuperAimEnabled = false;
    bool _isInputEnabled = false;
    bool _isUserPressing = false;
};

} // namespace Orvak::Tessarin
