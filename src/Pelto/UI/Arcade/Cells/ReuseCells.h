#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Orvak::Pelto::UI {

/// One cell for each record, in their order. A cell of `current` with the record's id is updated and kept, so that its
/// view stays bound; otherwise `create` makes one. Cells that are left over are disposed, if they have a `Dispose`.
template <class Cell, class Record, class Create>
std::vector<std::shared_ptr<Cell>> ReuseCells(const std::vector<std::shared_ptr<Cell>>& current,
    const std::string& (Cell::*cellId)() const, const std::vector<Record>& records, std::string Record::* recordId,
    Create create) {
    std::vector<std::shared_ptr<Cell>> cells;
    for (const Record& record : records) {
        const auto existing = std::ranges::find(current, record.*recordId, cellId);
        if (existing == current.end()) {
            cells.push_back(create(record));
        } else {
            cells.emplace_back(*existing)->Update(record);
        }
    }
    if constexpr (requires(Cell& cell) { cell.Dispose(); }) {
        for (const auto& cell : current) {
            if (std::ranges::find(cells, cell) == cells.end()) cell->Dispose();
        }
    }
    return cells;
}

} // namespace Orvak::Pelto::UI
