#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"

namespace Orvak::Engine {

/// Moves its object by a velocity after each fixed step. No force acts on it, and at rest it costs nothing.
class Body final : public Component {
public:
    /// World units per second. Disabling the body brings it to rest.
    [[nodiscard]] Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);

private:
    friend class PhysicsWorld;

    void OnDisabled() override { _velocity = {}; }

    Vec2 _velocity;
    bool _inMotion = false;
};

} // namespace Orvak::Engine
