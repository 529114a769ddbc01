#pragma once

#include "Game/Tessarin/Bot/BoardModel.h"
#include "Game/Tessarin/Bot/ShotPaths.h"

namespace Orvak::Tessarin {

struct PlannedShot {
    /// What to do before the shot.
    enum class Preparation { None, Swap, ReleaseOrb };

    Preparation preparation = Preparation::None;
    /// Degrees from the right.
    float angle = 90;
};

/// Chooses shots like a good player: it tries both bubbles and the orb in every slot that it can reach, and takes the
/// shot that does most for the goals. It buys nothing and draws no random number.
class ShotPlanner final {
public:
    /// Shots that forgive less than `minTolerance` degrees of aiming error are not considered.
    explicit ShotPlanner(float minTolerance = 1) : _minTolerance(minTolerance) {}

    /// Whether the board and the launcher are still, so that a plan would hold.
    static bool CanPlan(const Playfield& field);

    [[nodiscard]] PlannedShot Plan(const Playfield& field) const;

private:
    float _minTolerance;
};

} // namespace Orvak::Tessarin
