#pragma once

#include "Base/Geometry.h"

#include <optional>

namespace Orvak::Engine {

/// A collider in world space: a box with `halfSize` and no radius, or a circle with `radius` and no size.
struct ColliderShape {
    Vec2 center;
    Vec2 halfSize;
    float radius = 0;

    /// The distance between the two outlines; negative, by their depth, if they overlap.
    [[nodiscard]] float GapTo(const ColliderShape& other) const;

    /// How far a ray with a unit `direction` travels to the shape; zero from inside.
    [[nodiscard]] std::optional<float> DistanceAlong(Vec2 origin, Vec2 direction) const;
};

} // namespace Orvak::Engine
