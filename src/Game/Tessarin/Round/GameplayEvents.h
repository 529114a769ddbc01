#pragma once

#include "Game/Tessarin/Levels/BubbleTypes.h"

namespace Orvak::Tessarin {

/// A colour bubble was popped or dropped.
struct BubblesCollectedEvent {
    ColorBubbleType Type{};
    int Amount = 1;
};

struct CollectablesCollectedEvent {
    CollectableBubbleType Type{};
    int Amount = 1;
};

struct LeavesCollectedEvent {
    int Amount = 1;
};

/// A bubble that carried a ticket left the board.
struct TicketCollectedEvent {
    int Amount = 1;
};

/// A collected ticket reached the counter.
struct TicketArrivedEvent {
    int Amount = 1;
};

} // namespace Orvak::Tessarin
