#pragma once

#include "Game/Tessarin/Board/Level.h"

#include <optional>

namespace Orvak::Tessarin {

class ColorBubble;

inline bool Contains(const BubbleList& bubbles, const Bubble* bubble) {
    return std::ranges::find(bubbles, bubble) != bubbles.end();
}

/// Searches of the grid. None changes it; neighbours come in the order of `Hex::Neighbours`.
namespace LevelUtils {

struct EmptyTileInfo {
    Tessarin::Slot Slot;
    Vec2 Position;
};

BubbleList GetNeighbours(const Level& level, Slot slot);

/// The slot's own bubble, then those within `radius` steps. The search passes only through occupied slots.
BubbleList GetNeighboursInRadius(const Level& level, Slot slot, int radius = 1);

BubbleList GetRing(const Level& level, Slot center, int radius);

/// The bubble and all of its colour that are connected to it, covered or not.
BubbleList GetMatches(const Level& level, ColorBubble& bubble);

/// The groups of bubbles that do not reach row 0.
std::vector<BubbleList> FindFloatingIslands(const Level& level);

/// The free ones among the slot and its neighbours. They may lie above or below the grid.
std::vector<EmptyTileInfo> GetEmptyNeighbours(const Level& level, Slot slot, const ScreenLayoutInfo& layoutInfo);

/// Where a shot that stopped at `position` against the slot `touched` settles; none if no slot there is free.
std::optional<Slot> FindLandingSlot(
    const Level& level, Slot touched, Vec2 position, const ScreenLayoutInfo& layoutInfo);

/// The slot of row 0 that is nearest to `position`; of two that are equally near, the right one.
Slot NearestTopSlot(const Level& level, Vec2 position, const ScreenLayoutInfo& layoutInfo);

} // namespace LevelUtils

} // namespace Orvak::Tessarin
