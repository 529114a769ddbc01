#pragma once

#include "Game/Tessarin/Board/Level.h"
#include "Game/Tessarin/Bubbles/BubbleRef.h"
#include "Game/Tessarin/Bubbles/Trajectory.h"

#include <optional>

namespace Orvak::Tessarin {

/// Where a shot comes to rest, worked out from its path as it leaves the launcher.
struct ShotLanding {
    /// Fixed steps of flight until it touches a bubble or the top.
    int steps = 0;
    /// The board bubble it touches first; none when it reaches the top without touching one. An earlier shot's waves
    /// may take it away while this one flies.
    std::optional<BubbleRef> touched;
    /// Where it settles; none if no slot beside what it touched is free.
    std::optional<Slot> slot;

    /// Null if it reached the top, or if what it touched has gone since.
    [[nodiscard]] Bubble* Touched() const { return touched ? touched->Get() : nullptr; }
};

/// Follows the path in the fixed steps of a flight over the grid, whose origin in the world is `origin`. None if the
/// path never rises to the board.
std::optional<ShotLanding> FindLanding(const Level& grid, const ScreenLayoutInfo& layout, Vec2 origin, Trajectory path);

} // namespace Orvak::Tessarin
