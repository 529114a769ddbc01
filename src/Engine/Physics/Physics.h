#pragma once

#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"

#include <limits>
#include <optional>

namespace Orvak::Engine {

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point;
    float distance = 0;
};

/// Queries see the colliders where they are now. Among equals they give the one that was enabled first.
namespace Physics {

inline constexpr Vec2 Gravity{0, -9.81f};

/// The collider that the point lies deepest in, or null.
Collider* OverlapPoint(Vec2 point);

/// The first collider on the ray. One that contains `origin` is hit there, at distance zero.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance = std::numeric_limits<float>::infinity());

} // namespace Physics
} // namespace Orvak::Engine
