/*
 * Keeps the grid of slots and the bubbles' objects in step. CreateLevel replaces grid and layout
 * and fills them through Place, which, like Remove, updates the grid together with the bubble's
 * own on-board flag. OnCreated has to run first, as CreateLevel positions the top line and bound
 * made there. Leaves are held apart from the grid, indexed by column.
 */
#include "Game/Tessarin/Board/Board.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/World/SpriteRenderer.h"
#include "Game/Tessarin/Board/Leaf.h"
#include "Game/Tessarin/Board/TopBound.h"
#include "Game/Tessarin/Bubbles/Bubble.h"
#include "Game/Tessarin/Bubbles/BubbleFactory.h"
#include "Game/Tessarin/Bubbles/BubblePool.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Round/Playfield.h"

namespace Orvak::Tessarin {
namespace {

/// Above the middle of row 0, in tile heights.
constexpr float TopLineHeight = 0.6f;

} // namespace

void Board::OnCreated() {
    _topLine = &Owner().CreateChild("TopLine");
    Owner().CreateChild("TopBound").Add<TopBound>(_field);
}

void Board::CreateLevel(const LevelInfo& levelInfo) {
    _level = Level(levelInfo.Rows, levelInfo.Columns);
    // Needed before the loop, since Place takes its positions from the layout.
    _layout = ScreenLayoutInfo::For(Art::TileSize(), levelInfo.Rows, levelInfo.Columns);
    for (Slot slot; slot.Row < levelInfo.Rows; ++slot.Row) {
        // The grid decides where a row ends; the level data must have a tile for each valid slot,
        // or at() throws.
        for (slot.Column = 0; _level.IsValidTile(slot); ++slot.Column) {
            const TileInfo& tile = levelInfo.Tiles.at(slot.Row).Tiles.at(slot.Column);
            // Each slot of a new grid is free.
            if (Bubble* bubble = _field.Factory().CreateBubble(tile)) static_cast<void>(Place(*bubble, slot));
        }
    }

    // With row 0 at 5 and tiles 1 high, the line is at 5.6, just above the bubbles' upper edge at
    // 5.5.
    const float topRow = _layout.CalculatePosition({}).y;
    _topLine->SetLocalPosition({0, topRow + TopLineHeight * _layout.TileHeight});
    Owner().FindInChildren<TopBound>()->PlaceOver(topRow, _layout.TotalWidth);

    // Leaves no column with a leaf in levels without the goal.
    _leaves.clear();
    if (levelInfo.HasGoal<CollectLeavesGoal>()) DrawTopLeaves();
}

void Board::DrawTopLeaves() {
    _leaves.resize(_level.Columns());
    for (const Bubble* bubble : _level.Row(0)) {
        Leaf& leaf = _field.Pools().LeafPool().Get<Leaf>();
        leaf.Owner().SetParent(&Owner());
        leaf.Owner().SetLocalPosition(_layout.CalculatePosition(bubble->Slot()) + Vec2{0, _layout.TileHeight});
        _leaves[bubble->Column()] = &leaf;
    }
}

float Board::TopReach() const {
    // Measured in world space, like the sprite bounds, and made local at the end, so scrolling
    // does not change the result.
    float top = Owner().Position().y + _layout.CalculatePosition({}).y + _layout.TileHeight / 2;
    for (const auto* picture : _topLine->FindAllInChildren<Engine::SpriteRenderer>()) {
        top = std::max(top, picture->Bounds().Max().y);
    }
    for (const Leaf* leaf : _leaves) {
        if (leaf) top = std::max(top, leaf->Top());
    }
    return top - Owner().Position().y;
}

Vec2 Board::PositionOf(Slot slot) const {
    return Owner().Position() + _layout.CalculatePosition(slot);
}

Vec2 Board::ToLocal(const Bubble& bubble) const {
    return bubble.Owner().Position() - Owner().Position();
}

bool Board::Place(Bubble& bubble, Slot slot, float seconds) {
    // Asked before the grid grows, so a slot below the last row has to count as free. For row 12
    // in a grid of 10, rows are then added until there are 13.
    if (_level.GetTile(slot)) return false;
    while (slot.Row >= _level.Rows()) _level.AddBottomRow();
    _level.SetTile(slot, &bubble);
    bubble._slot = slot;
    bubble._isOnBoard = true;

    // Keeps the bubble where it is on screen, so that the move starts from there.
    bubble.Owner().SetParentKeepingPosition(&Owner());
    if (seconds > 0) {
        Engine::Tweens::LocalMove(bubble.Owner(), _layout.CalculatePosition(slot), seconds);
    } else {
        bubble.Owner().SetLocalPosition(_layout.CalculatePosition(slot));
    }
    return true;
}

void Board::Remove(Bubble& bubble) {
    // The flag makes a second call harmless, and keeps a bubble that was only assigned a slot from
    // clearing another's tile.
    if (std::exchange(bubble._isOnBoard, false)) _level.SetTile(bubble.Slot(), nullptr);
}

// For bubbles off the board: on one that is placed, Remove would later clear the new slot and
// leave the old one filled.
void Board::Assign(Bubble& bubble, Slot slot) {
    bubble._slot = slot;
}

void Board::MoveNeighbours(const Bubble& shot, int row, float strength) const {
    // A shot in column 4 pushes columns 3 to 5.
    for (int column = shot.Column() - 1; column <= shot.Column() + 1; ++column) {
        if (Bubble* bubble = _level.GetTile({row, column})) {
            bubble->Shake((bubble->Owner().Position() - shot.Owner().Position()).Normalized(), strength);
        }
    }
}

bool Board::HasLeaf(int column) const {
    // Only the upper end is checked, so the column must not be negative.
    return column < std::ssize(_leaves) && _leaves[column];
}

bool Board::DestroyLeaf(int column) {
    if (!HasLeaf(column)) return false;
    // Emptied as the leaf is released, so HasLeaf and TopReach stop counting it at once.
    std::exchange(_leaves[column], nullptr)->Release(_field.Fx());
    return true;
}

} // namespace Orvak::Tessarin
