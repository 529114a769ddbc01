#pragma once

#include "Game/Tessarin/Levels/LevelInfo.h"

#include <functional>

namespace Orvak::Levels {

struct PlayOptions {
    int seeds = 16;
    int jobs = 8;
    /// Fewer would make a round end before it begins.
    int fewestBubbles = 10;
};

/// Sets each level's bubbles and star scores from the bot's rounds over the seeds: the harder the level should be,
/// the closer its bubbles come to what the bot needs, and the stars follow the scores of its wins. Returns the
/// positions of the levels that it never won, which keep their fields.
std::vector<std::size_t> Calibrate(
    std::vector<Tessarin::LevelInfo>& levels, const PlayOptions& options, const std::function<double(int)>& difficulty);

} // namespace Orvak::Levels
