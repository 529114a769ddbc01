#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Tessarin/Board/Level.h"

namespace Orvak::Tessarin {

class Leaf;
class Playfield;
struct LevelInfo;

/// The grid as it stands in the world. Its bubbles, its top line and its leaves are children of this object, so the
/// board scrolls as one piece; the layout's positions are local to it.
class Board final : public Engine::Component {
public:
    explicit Board(Playfield& field) : _field(field) {}

    /// Fills a new grid. What the last one held must be back in its pools.
    void CreateLevel(const LevelInfo& levelInfo);

    [[nodiscard]] const Level& Grid() const { return _level; }
    [[nodiscard]] const ScreenLayoutInfo& Layout() const { return _layout; }
    [[nodiscard]] Vec2 PositionOf(Slot slot) const;
    [[nodiscard]] Vec2 ToLocal(const Bubble& bubble) const;

    /// The object at the height of the top line.
    [[nodiscard]] Engine::Object& TopLine() const { return *_topLine; }
    /// How far above the board's origin reaches what must stay in sight at its top: row 0, its top line and the
    /// leaves that still hang there.
    [[nodiscard]] float TopReach() const;

    /// The slot is the bubble's at once; the bubble takes `seconds` to get there. The grid grows as needed. Refused,
    /// with nothing changed, if another bubble holds the slot.
    [[nodiscard]] bool Place(Bubble& bubble, Slot slot, float seconds = 0);
    /// Does nothing to a bubble that is not on the board.
    void Remove(Bubble& bubble);
    /// Gives the bubble the slot that it is going to take, without placing it.
    static void Assign(Bubble& bubble, Slot slot);

    /// Pushes the bubbles of `row` that lie within one column of the shot away from it.
    void MoveNeighbours(const Bubble& shot, int row, float strength) const;

    [[nodiscard]] bool HasLeaf(int column) const;
    /// Releases the leaf over that column; false if there is none.
    bool DestroyLeaf(int column);

private:
    void OnCreated() override;
    void DrawTopLeaves();

    Playfield& _field;
    Level _level;
    ScreenLayoutInfo _layout;
    Engine::Object* _topLine = nullptr;
    std::vector<Leaf*> _leaves;
};

} // namespace Orvak::Tessarin
