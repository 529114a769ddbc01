/*
 * Copies the lower part of the board into plain cells and plays shots on the copy. `Shoot` places
 * the bubble, sets off bombs, a blast or a match, and then drops what has lost its hold. `Pop`
 * applies the rules of each kind, while `Collect` empties a cell and counts it. The outcome starts
 * afresh with each shot, but the cells keep their changes, so comparing shots from one position
 * takes a separate copy of the model for each.
 */
#include "Game/Tessarin/Bot/BoardModel.h"

#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Bubbles/BoosterBubbles.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Bubbles/ObstacleBubbles.h"
#include "Game/Tessarin/Core/GameplayConstants.h"

namespace Orvak::Tessarin {
namespace {

using Cell = BoardModel::Cell;
using enum Cell::Kind;

constexpr int ModelledRows = 24;

// Both lists are positional, so their order has to match that of the bubble enums. Whatever is
// neither colour, blocker nor booster counts as `Fish`.
Cell::Kind KindOf(Bubble& bubble) {
    constexpr EnumMap<BlockerBubbleType, Cell::Kind> blockers{{Stone, Iron, Void, Sticky}};
    constexpr EnumMap<BoosterBubbleType, Cell::Kind> boosters{{Bomb, RowBomb, ColorBomb}};
    if (As<ColorBubble>(&bubble)) return Cell::Kind::Color;
    if (const auto* blocker = As<BlockerBubble>(&bubble)) return blockers[blocker->Type()];
    if (const auto* booster = As<BoosterBubble>(&bubble)) return boosters[booster->Type()];
    return Fish;
}

Cell CellOf(Bubble& bubble, const Board& board) {
    Cell cell{
        .kind = KindOf(bubble),
        .hasLeaf = bubble.Row() == 0 && board.HasLeaf(bubble.Column()),
        .isVisible = bubble.Visible(),
    };
    if (const auto* colored = As<ColorBubble>(&bubble)) {
        cell.color = colored->Type();
        cell.cover = colored->CoverType();
        cell.hasTicket = colored->HasTicket();
    }
    return cell;
}

bool IsBomb(Cell::Kind kind) {
    return kind == Bomb || kind == RowBomb || kind == ColorBomb;
}

} // namespace

BoardModel::BoardModel(const Board& board) : _columns(board.Grid().Columns()) {
    const int ground = board.Grid().GetGround();
    // With the lowest bubble in row 30, the model has 27 rows, 6 to 32. An empty board has ground
    // -1 and gets rows 0 and 1.
    _firstRow = std::max(ground - ModelledRows, 0);
    // With room for two more shots below the lowest row.
    _rows = ground + 3 - _firstRow;
    _cells.resize(static_cast<std::size_t>(_rows) * _columns);
    for (int row = _firstRow; row <= ground; ++row) {
        for (Bubble* bubble : board.Grid().Row(row)) _cells[IndexOf(bubble->Slot())] = CellOf(*bubble, board);
    }
}

ShotOutcome BoardModel::Shoot(Slot slot, std::optional<ColorBubbleType> color) {
    _outcome = {};
    _shotColor = color;
    if (!Contains(slot)) return _outcome;
    // The energy bubble stands in as a stone, which `Pop` removes, so its own blast collects it
    // and counts it in `removed`.
    _cells[IndexOf(slot)] = color ? Cell{.kind = Cell::Kind::Color, .color = *color} : Cell{.kind = Stone};

    for (const Slot neighbour : Hex::Neighbours(slot)) {
        if (IsBomb(At(neighbour).kind)) Pop(neighbour);
    }
    if (!color) {
        for (int radius = 0; radius <= SpecialBubble::BlastRadius; ++radius) {
            for (const Slot reached : Hex::Ring(slot, radius)) Pop(reached);
        }
    } else if (_outcome.removed > 0) {
        // A bomb went off, so the shot goes too instead of matching. `Pop` does nothing if the
        // bomb already took it. A colour bomb leaves it, because the new cell is not marked
        // visible.
        Pop(slot);
    } else {
        Match(slot);
    }
    if (_outcome.removed > 0) DropLoose();
    return _outcome;
}

const Cell& BoardModel::At(Slot slot) const {
    static constexpr Cell outside;
    return Contains(slot) ? _cells[IndexOf(slot)] : outside;
}

std::vector<Slot> BoardModel::Occupied() const {
    std::vector<Slot> slots;
    for (int i = 0; i < std::ssize(_cells); ++i) {
        // Reverses `IndexOf`: with `_firstRow` 6 and 10 columns, entry 23 is row 8, column 3.
        if (_cells[i].kind != Empty) slots.push_back({_firstRow + i / _columns, i % _columns});
    }
    return slots;
}

bool BoardModel::Contains(Slot slot) const {
    return slot.Row >= _firstRow && slot.Row < _firstRow + _rows && slot.Column >= 0 &&
           slot.Column < Hex::RowWidth(slot.Row, _columns);
}

std::size_t BoardModel::IndexOf(Slot slot) const {
    return static_cast<std::size_t>(slot.Row - _firstRow) * _columns + slot.Column;
}

// Goes breadth first, with the list as its own queue; the loop uses an index because `push_back`
// may move the elements. Clouded neighbours stay out, iced ones join.
std::vector<Slot> BoardModel::Group(Slot start) const {
    std::vector<Slot> group{start};
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (const Slot slot : Hex::Neighbours(group[i])) {
            const Cell& cell = At(slot);
            const bool matches = cell.kind == Cell::Kind::Color && cell.color == At(start).color;
            if (matches && cell.cover != CoverType::Cloud && std::ranges::count(group, slot) == 0)
                group.push_back(slot);
        }
    }
    return group;
}

void BoardModel::Match(Slot slot) {
    // The group is fixed before anything pops, so a void that takes the shot's colour below does
    // not join it.
    const std::vector<Slot> group = Group(slot);
    // Clouds beside the shot count even without a match. Their cover stays on the cell.
    for (const Slot neighbour : Hex::Neighbours(slot)) _outcome.revealed += At(neighbour).cover == CoverType::Cloud;
    if (std::ssize(group) < GameplayConstants::NumBubblesNeededForMatch) {
        _outcome.groupSize = static_cast<int>(group.size());
        return;
    }
    for (const Slot member : group) {
        Pop(member);
        for (const Slot neighbour : Hex::Neighbours(member)) {
            if (At(neighbour).kind != Void) continue;
            _cells[IndexOf(neighbour)].kind = Cell::Kind::Color;
            _cells[IndexOf(neighbour)].color = *_shotColor;
            ++_outcome.revealed;
        }
    }
}

void BoardModel::Pop(Slot slot) {
    const Cell cell = At(slot);
    if (cell.kind == Empty || cell.kind == Iron) return;
    if (cell.cover == CoverType::Ice) {
        // The ice takes the hit: the bubble stays, and the stones around it are not broken.
        _cells[IndexOf(slot)].cover = CoverType::None;
        ++_outcome.revealed;
        return;
    }

    // The cell has to be empty before the bomb goes off, or two bombs side by side would trigger
    // each other without end.
    Collect(slot);
    if (IsBomb(cell.kind)) Detonate(slot, cell.kind);
    if (cell.kind != Cell::Kind::Color) return;
    for (const Slot neighbour : Hex::Neighbours(slot)) {
        if (At(neighbour).kind == Stone) Collect(neighbour);
    }
}

void BoardModel::Detonate(Slot slot, Cell::Kind bomb) {
    if (bomb == Bomb) {
        for (const Slot neighbour : Hex::Neighbours(slot)) Pop(neighbour);
        return;
    }
    // The list is taken before the first pop. Slots that a chained bomb empties meanwhile are
    // ignored by `Pop`.
    for (const Slot other : Occupied()) {
        const Cell& cell = At(other);
        // Without a shot colour this is false for every cell, so the energy bubble makes a colour
        // bomb take nothing but itself.
        const bool hasShotColor = cell.kind == Cell::Kind::Color && cell.color == _shotColor && cell.isVisible;
        if (bomb == RowBomb ? other.Row == slot.Row : hasShotColor) Pop(other);
    }
}

void BoardModel::Collect(Slot slot) {
    const Cell cell = std::exchange(_cells[IndexOf(slot)], {});
    ++_outcome.removed;
    if (cell.kind == Cell::Kind::Color) ++_outcome.colors[cell.color];
    _outcome.collectables += cell.kind == Fish;
    _outcome.leaves += cell.hasLeaf;
    _outcome.tickets += cell.hasTicket;
}

// Floods from the anchors through all occupied neighbours and collects what the flood did not
// reach. Anchors are the model's first row and sticky cells that still touch something; a sticky
// cell left alone falls.
void BoardModel::DropLoose() {
    const std::vector<Slot> occupied = Occupied();
    const auto hasNeighbour = [this](Slot slot) {
        return std::ranges::any_of(Hex::Neighbours(slot), [this](Slot other) { return At(other).kind != Empty; });
    };

    std::vector<Slot> stack;
    std::ranges::copy_if(occupied, std::back_inserter(stack),
        [&](Slot slot) { return slot.Row == _firstRow || (At(slot).kind == Sticky && hasNeighbour(slot)); });
    std::vector<char> isHeld(_cells.size());
    while (!stack.empty()) {
        const Slot slot = stack.back();
        stack.pop_back();
        // The test for `Empty` has to come first: it also stops slots outside the model, for which
        // `IndexOf` would give a wrong entry.
        if (At(slot).kind == Empty || std::exchange(isHeld[IndexOf(slot)], 1)) continue;
        std::ranges::copy(Hex::Neighbours(slot), std::back_inserter(stack));
    }
    for (const Slot slot : occupied) {
        // Calls `Collect` directly, so loose iron falls and ice does not hold, though `Pop` would
        // spare both.
        if (!isHeld[IndexOf(slot)]) Collect(slot);
    }
}

} // namespace Orvak::Tessarin
