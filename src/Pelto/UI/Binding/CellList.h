#pragma once

#include "Engine/Ui/Node.h"

namespace Orvak::Pelto::UI {

/// The rows of a list. Cells are made when first needed and then reused; spare ones are hidden.
template <class Cell>
class CellList final {
public:
    /// Makes the cells' parent of `container`: a column, row or grid.
    [[nodiscard]] Ui::Node In(const Ui::Node& container) { return container.Ref(&_container); }

    /// Shows one cell for each item, set up with it.
    template <class Items>
    void Show(const Items& items) {
        Show(std::size(items), [&](Cell& cell, std::size_t index) { cell.Setup(items[index]); });
    }

    template <class SetUp>
    void Show(std::size_t count, SetUp setUp) {
        while (_cells.size() < count) _cells.emplace_back(&Ui::Create<Cell>(*_container));
        for (std::size_t index = 0; index < _cells.size(); ++index) {
            _cells[index]->Owner().SetActive(index < count);
            if (index < count) setUp(*_cells[index], index);
        }
    }

    [[nodiscard]] Cell& operator[](std::size_t index) const { return *_cells.at(index); }

private:
    Engine::Handle<Engine::Object> _container;
    std::vector<Engine::Handle<Cell>> _cells;
};

} // namespace Orvak::Pelto::UI
