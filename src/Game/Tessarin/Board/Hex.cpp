/*
 * Converts between the hexagonal grid and what is needed around it: rings of slots for an
 * explosion, and positions in world units. The half-tile shift of odd rows runs through both.
 * Nothing here checks bounds, so a ring may hold slots outside the grid.
 */
#include "Game/Tessarin/Board/Hex.h"

#include "Game/Tessarin/Core/GameplayConstants.h"

namespace Orvak::Tessarin {

using GameplayConstants::TileHeightMultiplier;
using GameplayConstants::TileWidthMultiplier;

std::vector<Slot> Hex::Ring(Slot center, int radius) {
    if (radius == 0) return {center};

    const auto [row, column] = center;
    std::vector<Slot> ring;
    int left = 0;
    int right = 0;
    for (int i = 1; i <= radius; ++i) {
        // The parity of the centre's row decides how the half slots round. From column 3 with
        // radius 1, an even row gives columns 2 and 3, an odd row 3 and 4.
        const int shift = (i + (row & 1)) / 2;
        left = column - radius + shift;
        right = column + radius - i + shift;
        ring.insert(ring.end(), {{row - i, left}, {row - i, right}, {row + i, left}, {row + i, right}});
    }
    // `left` and `right` still hold the ends of the outermost rows.
    for (int between = left + 1; between < right; ++between) {
        ring.insert(ring.end(), {{row + radius, between}, {row - radius, between}});
    }
    ring.insert(ring.end(), {{row, column - radius}, {row, column + radius}});
    return ring;
}

ScreenLayoutInfo ScreenLayoutInfo::For(Vec2 tileSize, int rows, int columns) {
    return {tileSize.x, tileSize.y, tileSize.x * static_cast<float>(columns) * TileWidthMultiplier,
        tileSize.y * static_cast<float>(rows) * TileHeightMultiplier};
}

float ScreenLayoutInfo::RowHeight() const {
    return TileHeight * TileHeightMultiplier;
}

Vec2 ScreenLayoutInfo::CalculatePosition(Slot slot) const {
    const float pitch = TileWidth * TileWidthMultiplier;
    const float shift = slot.Row & 1 ? TileWidth / 2 : 0;
    return {shift + static_cast<float>(slot.Column) * pitch - TotalWidth / 2 + pitch / 2,
        TotalHeight - static_cast<float>(slot.Row) * RowHeight()};
}

} // namespace Orvak::Tessarin
