#pragma once

#include "Game/Tessarin/Levels/LevelInfo.h"

#include <span>

namespace Orvak::Levels {

/// One round of the bot on one level.
struct Trial {
    /// Into the levels handed to `RunTrials`.
    int level = 0;
    std::uint64_t seed = 0;
};

struct TrialResult {
    bool won = false;
    /// The round stuck or threw: a fault of the game, not of the level.
    bool failed = false;
    int usedBubbles = 0;
    int score = 0;
    /// Without the points for the bubbles left over: what a win that needed every bubble would have scored.
    int scoreOfShots = 0;
};

/// Plays every trial through the real game logic, with no booster or purchase, in `jobs` processes at once (a run of
/// the game is one to a process). The results come in the order of the trials.
std::vector<TrialResult> RunTrials(
    std::span<const Tessarin::LevelInfo> levels, std::span<const Trial> trials, int jobs);

/// The seeds that the author and the check both play: the check repeats the author's rounds.
std::vector<std::uint64_t> Seeds(int count);

} // namespace Orvak::Levels
