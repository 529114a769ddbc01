#pragma once

#include "Game/Tessarin/Board/Hex.h"
#include "Game/Tessarin/Levels/LevelInfo.h"

#include <optional>

namespace Orvak::Tessarin {

class Board;

/// What a shot would collect and open up.
struct ShotOutcome {
    EnumMap<ColorBubbleType, int> colors;
    int collectables = 0;
    int leaves = 0;
    int tickets = 0;
    /// Bubbles of every kind that leave the board.
    int removed = 0;
    /// Covers taken off and voids transformed.
    int revealed = 0;
    /// The size of the shot's group, if it stays on the board.
    int groupSize = 0;
};

/// A copy of the board as a player sees it, on which shots can be tried out. It follows the rules closely enough to
/// compare shots, but not exactly: a cloud hides its colour, and voids do not chain.
class BoardModel final {
public:
    struct Cell {
        enum class Kind : std::uint8_t { Empty, Color, Stone, Iron, Void, Sticky, Bomb, RowBomb, ColorBomb, Fish };

        Kind kind = Kind::Empty;
        ColorBubbleType color{};
        CoverType cover{};
        bool hasTicket = false;
        bool hasLeaf = false;
        bool isVisible = false;
    };

    /// Rows far above the screen are left out, and count as holding up those below.
    explicit BoardModel(const Board& board);

    /// Lands a bubble of that colour, or without one the energy bubble.
    ShotOutcome Shoot(Slot slot, std::optional<ColorBubbleType> color);

    /// An empty cell for a slot outside the model.
    [[nodiscard]] const Cell& At(Slot slot) const;
    /// The slots that hold something.
    [[nodiscard]] std::vector<Slot> Occupied() const;

private:
    [[nodiscard]] bool Contains(Slot slot) const;
    [[nodiscard]] std::size_t IndexOf(Slot slot) const;
    [[nodiscard]] std::vector<Slot> Group(Slot start) const;
    void Match(Slot slot);
    void Pop(Slot slot);
    void Detonate(Slot slot, Cell::Kind bomb);
    void Collect(Slot slot);
    void DropLoose();

    int _firstRow = 0;
    int _rows = 0;
    int _columns = 0;
    std::vector<Cell> _cells;
    std::optional<ColorBubbleType> _shotColor;
    ShotOutcome _outcome;
};

} // namespace Orvak::Tessarin
