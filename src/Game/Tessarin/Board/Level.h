#pragma once

#include "Game/Tessarin/Board/Hex.h"

namespace Orvak::Tessarin {

class Bubble;
using BubbleList = std::vector<Bubble*>;

/// The grid of the level being played. It points at bubbles that their pools own.
class Level final {
public:
    Level() = default;
    Level(int rows, int columns);

    /// The addressable rows. `Tiles` starts with one spare row more.
    [[nodiscard]] int Rows() const { return _rows; }
    [[nodiscard]] int Columns() const { return _columns; }
    /// Row by row from the top; an empty slot is null.
    [[nodiscard]] const std::vector<BubbleList>& Tiles() const { return _tiles; }

    /// Null for an empty slot and for one outside the grid.
    [[nodiscard]] Bubble* GetTile(Slot slot) const;
    void SetTile(Slot slot, Bubble* bubble) { _tiles.at(slot.Row).at(slot.Column) = bubble; }

    /// Whether the slot's row has such a column. The row itself may lie outside the grid.
    [[nodiscard]] bool IsValidTile(Slot slot) const;

    /// The first call also makes the spare row addressable.
    void AddBottomRow();

    /// The lowest row that holds a bubble, or -1.
    [[nodiscard]] int GetGround() const;

    /// The bubbles of one row, from the left.
    [[nodiscard]] BubbleList Row(int row) const;
    /// Every bubble, row by row.
    [[nodiscard]] BubbleList Bubbles() const;

private:
    std::vector<BubbleList> _tiles;
    int _rows = 0;
    int _columns = 0;
};

} // namespace Orvak::Tessarin
