#pragma once

#include "Game/Tessarin/Levels/LevelInfo.h"
#include "Levels/Patterns.h"

#include <span>

namespace Orvak::Levels {

/// How hard a level should be, from 0 to 1. It rises through each wave of ten levels and falls back at the next,
/// and every wave starts a little higher than the one before.
double Difficulty(int number);

struct Composition {
    Tessarin::LevelInfo level;
    /// The names of the patterns stacked, the top one first.
    std::vector<std::string> patterns;
};

/// A board stacked from patterns, with its colours, elements and goals; its bubbles and stars are left for the bot
/// to set. Each attempt at a number gives another level, the same one every time.
Composition Compose(int number, int attempt, std::span<const Pattern> patterns);

/// Drops what hangs from nothing, as the game would on the first shot: whatever is not held by the top row or by a
/// sticky bubble with others on it.
void DropLoose(Tessarin::LevelInfo& level);

/// The bubbles of the board that count towards the goal.
int Available(const Tessarin::LevelInfo& level, const Tessarin::LevelGoal& goal);

} // namespace Orvak::Levels
