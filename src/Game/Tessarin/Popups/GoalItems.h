#pragma once

#include "Engine/Ui/Node.h"
#include "Game/Tessarin/Levels/LevelGoal.h"

#include <span>

/// How the popups show the goals of a level.
namespace Orvak::Tessarin {

/// A titled inset, whose row `goalGroup` the functions below fill.
Ui::Node GoalsPanel(Engine::Handle<Engine::Object>* goalGroup);

/// Adds the picture and the amount of each goal. `colors` are those of the level's random slots.
void AddGoalItems(Engine::Object& goalGroup, std::span<const LevelGoal> goals, std::span<const ColorBubbleType> colors);

/// Adds the picture of each goal, with a tick or a cross.
void AddEndGameGoalWidgets(Engine::Object& goalGroup, std::span<const LevelGoal> goals, const GameState& state);

} // namespace Orvak::Tessarin
