#pragma once

#include "Base/Geometry.h"

namespace Orvak::Tessarin {

/// A point that flies straight and bounces between two vertical walls.
struct Trajectory {
    Vec2 position;
    /// Of unit length, or zero.
    Vec2 direction;
    float left = 0;
    float right = 0;

    /// The flight of a bubble of that width, which bounces where it touches a side of the view.
    static Trajectory Inside(const Rect& view, float bubbleWidth, Vec2 position, Vec2 direction) {
        return {position, direction.Normalized(), view.x + bubbleWidth / 2, view.Max().x - bubbleWidth / 2};
    }

    /// Moves on by `distance`, or only as far as a wall; returns whether it bounced there.
    bool Advance(float distance) {
        position += direction * distance;
        const bool bounces = (direction.x < 0 && position.x <= left) || (direction.x > 0 && position.x >= right);
        if (!bounces) return false;
        position -= direction * ((position.x - (direction.x < 0 ? left : right)) / direction.x);
        direction.x = -direction.x;
        return true;
    }
};

} // namespace Orvak::Tessarin
