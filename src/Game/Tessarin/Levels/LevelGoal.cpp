/*
 * Measures a goal of any kind against the round's counters in `GameState`, with one `Match` over
 * the variant for each question. The goal itself holds no progress.
 */
#include "Game/Tessarin/Levels/LevelGoal.h"

#include "Game/Tessarin/Core/Overloaded.h"
#include "Game/Tessarin/Round/GameState.h"

#include <fmt/format.h>

namespace Orvak::Tessarin {

int LevelGoal::Amount() const {
    return Match(kind, [](CollectTicketsGoal) { return 0; }, [](const auto& goal) { return goal.Amount; });
}

int LevelGoal::Collected(const GameState& state) const {
    // A random goal counts through `ConcreteType`, which must be set by now; until then it is the
    // first colour, whatever the slot received.
    return Match(
        kind, [&](CollectBubblesGoal goal) { return state.ExplodedBubbles[goal.Type]; },
        [&](CollectRandomBubblesGoal goal) { return state.ExplodedBubbles[goal.ConcreteType]; },
        [&](CollectCollectablesGoal goal) { return state.CollectedCollectables[goal.Type]; },
        [&](CollectLeavesGoal) { return state.CollectedLeaves; },
        [&](CollectTicketsGoal) { return state.ticketEarned; });
}

bool LevelGoal::IsComplete(const GameState& state) const {
    // The tickets goal has an amount of 0, so without the first test it would be complete at once.
    return !As<CollectTicketsGoal>() && Collected(state) >= Amount();
}

std::string LevelGoal::ToString() const {
    // The generic case serves both bubble goals; a random one shows its slot, such as "random3",
    // not its colour.
    return Match(
        kind, [](CollectCollectablesGoal goal) { return fmt::format("Collect {} collectables", goal.Amount); },
        [](CollectLeavesGoal goal) { return fmt::format("Collect {} leaves", goal.Amount); },
        [](CollectTicketsGoal) { return std::string("Collect tickets"); },
        [](const auto& goal) { return fmt::format("Collect {} {} bubbles", goal.Amount, NameOf(goal.Type)); });
}

} // namespace Orvak::Tessarin
