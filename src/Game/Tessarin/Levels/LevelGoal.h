#pragma once

#include "Game/Tessarin/Levels/BubbleTypes.h"

#include <string>
#include <variant>

namespace Orvak::Tessarin {

class GameState;

struct CollectBubblesGoal {
    ColorBubbleType Type{};
    int Amount = 0;
};

struct CollectRandomBubblesGoal {
    RandomBubbleType Type{};
    int Amount = 0;
    /// The colour that the slot received. Not authored: it is set when the level starts.
    ColorBubbleType ConcreteType{};
};

struct CollectCollectablesGoal {
    CollectableBubbleType Type{};
    int Amount = 0;
};

struct CollectLeavesGoal {
    int Amount = 0;
};

/// The goal of a relax level. It is never complete, so the round lasts until the bubbles run out.
struct CollectTicketsGoal {};

struct LevelGoal {
    std::variant<CollectBubblesGoal, CollectRandomBubblesGoal, CollectCollectablesGoal, CollectLeavesGoal,
        CollectTicketsGoal>
        kind;

    template <class Kind>
    [[nodiscard]] const Kind* As() const {
        return std::get_if<Kind>(&kind);
    }

    /// How many things are to be collected; 0 for the tickets goal.
    [[nodiscard]] int Amount() const;
    [[nodiscard]] int Collected(const GameState& state) const;
    [[nodiscard]] bool IsComplete(const GameState& state) const;
    [[nodiscard]] std::string ToString() const;
};

} // namespace Orvak::Tessarin
