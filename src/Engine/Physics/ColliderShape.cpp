/*
 * Measures gaps between shapes and distances along rays. One gap formula serves boxes, circles and
 * points, as a circle is a box without size plus a radius, and a point has neither.
 */
#include "Engine/Physics/ColliderShape.h"

#include <limits>

namespace Orvak::Engine {
namespace {

std::optional<float> RayToCircle(Vec2 toCenter, float radius, Vec2 direction) {
    const float along = Dot(toCenter, direction);
    // By Pythagoras: `toCenter` (5, 3), radius 5 and direction (1, 0) give 25 - (34 - 25) = 16, so
    // the hit is at 5 - 4 = 1.
    const float halfChordSquared = radius * radius - (Dot(toCenter, toCenter) - along * along);
    if (along < 0 || halfChordSquared < 0) return std::nullopt;
    return along - std::sqrt(halfChordSquared);
}

std::optional<float> RayToBox(Vec2 toCenter, Vec2 halfSize, Vec2 direction) {
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    // Narrows the ray to the stretch that lies within the box on both axes; none is left if it
    // enters one after leaving the other.
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        if (direction.*axis == 0) {
            if (std::abs(toCenter.*axis) > halfSize.*axis) return std::nullopt;
            continue;
        }
        const float middle = toCenter.*axis / direction.*axis;
        const float half = halfSize.*axis / std::abs(direction.*axis);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace

float ColliderShape::GapTo(const ColliderShape& other) const {
    const float x = std::abs(center.x - other.center.x) - halfSize.x - other.halfSize.x;
    const float y = std::abs(center.y - other.center.y) - halfSize.y - other.halfSize.y;
    // Gaps of 3 and 4 put corners 5 apart; depths of -1 and -3 give -1, the shallower.
    const float betweenBoxes = x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y);
    return betweenBoxes - radius - other.radius;
}

std::optional<float> ColliderShape::DistanceAlong(Vec2 origin, Vec2 direction) const {
    if (GapTo({origin}) <= 0) return 0;
    return radius > 0 ? RayToCircle(center - origin, radius, direction)
                      : RayToBox(center - origin, halfSize, direction);
}

} // namespace Orvak::Engine
