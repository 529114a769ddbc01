#pragma once

#include "Base/Geometry.h"

#include <array>
#include <vector>

namespace Orvak::Tessarin {

/// A place on the hexagonal grid. Row 0 is the top; odd rows sit half a tile to the right and are one slot shorter.
struct Slot {
    int Row = 0;
    int Column = 0;

    bool operator==(const Slot&) const = default;
};

/// The geometry of the grid, whatever it holds. The slots that these functions give may lie outside it.
namespace Hex {

constexpr int RowWidth(int row, int columns) {
    return columns - (row & 1);
}

/// Up-left, up-right, left, right, down-left, down-right.
constexpr std::array<Slot, 6> Neighbours(Slot slot) {
    const auto [row, column] = slot;
    const int left = column - 1 + (row & 1);
    return {{{row - 1, left}, {row - 1, left + 1}, {row, column - 1}, {row, column + 1}, {row + 1, left},
        {row + 1, left + 1}}};
}

/// The slots exactly `radius` steps away, in the order in which an explosion takes them.
std::vector<Slot> Ring(Slot center, int radius);

} // namespace Hex

/// Where the slots lie, in world units from the board's origin: the middle of the screen before any scrolling.
struct ScreenLayoutInfo {
    float TileWidth = 0;
    float TileHeight = 0;
    float TotalWidth = 0;
    float TotalHeight = 0;

    static ScreenLayoutInfo For(Vec2 tileSize, int rows, int columns);

    [[nodiscard]] float RowHeight() const;
    [[nodiscard]] Vec2 CalculatePosition(Slot slot) const;
};

} // namespace Orvak::Tessarin
