#pragma once

#include "Game/Tessarin/Board/Hex.h"

#include <optional>

namespace Orvak::Tessarin {

class Playfield;

/// A way to land a shot in a slot.
struct ShotPath {
    Tessarin::Slot slot;
    /// The middle of the widest fan of angles that lead there, in degrees from the right.
    float angle = 0;
    /// The width of that fan: how much aiming error the shot forgives.
    float tolerance = 0;
};

Vec2 DirectionOf(float angle);

/// Where a shot at that angle would settle on the board as it stands; none if it would find no free slot.
std::optional<Slot> PredictLanding(const Playfield& field, float angle);

/// One path for every slot that can be reached, directly or off the walls.
std::vector<ShotPath> FindShotPaths(const Playfield& field);

} // namespace Orvak::Tessarin
