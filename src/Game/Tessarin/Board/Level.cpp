/*
 * Stores the bubbles row by row and answers lookups by slot. The constructor adds a spare row that
 * `GetTile` and `GetGround` do not see until `AddBottomRow` raises `_rows`. A row's width depends
 * on its parity, so a stored row may have one entry more than `IsValidTile` admits.
 */
#include "Game/Tessarin/Board/Level.h"

#include <functional>
#include <iterator>

namespace Orvak::Tessarin {

Level::Level(int rows, int columns) : _rows(rows), _columns(columns) {
    for (int row = 0; row < rows; ++row) _tiles.emplace_back(Hex::RowWidth(row, columns));
    _tiles.emplace_back(columns);
}

Bubble* Level::GetTile(Slot slot) const {
    return slot.Row >= 0 && slot.Row < _rows && IsValidTile(slot) ? _tiles[slot.Row][slot.Column] : nullptr;
}

bool Level::IsValidTile(Slot slot) const {
    return slot.Column >= 0 && slot.Column < Hex::RowWidth(slot.Row, _columns);
}

void Level::AddBottomRow() {
    _tiles.emplace_back(_columns);
    // Built with 10 rows, the grid stores 11; the first call stores a twelfth and makes all 12
    // addressable.
    _rows = static_cast<int>(_tiles.size());
}

int Level::GetGround() const {
    int row = _rows - 1;
    while (row >= 0 && std::ranges::none_of(_tiles[row], std::identity())) --row;
    return row;
}

BubbleList Level::Row(int row) const {
    BubbleList bubbles;
    std::ranges::copy_if(_tiles.at(row), std::back_inserter(bubbles), std::identity());
    return bubbles;
}

BubbleList Level::Bubbles() const {
    BubbleList bubbles;
    for (const auto& row : _tiles) std::ranges::copy_if(row, std::back_inserter(bubbles), std::identity());
    return bubbles;
}

} // namespace Orvak::Tessarin
