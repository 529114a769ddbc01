/*
 * Answers questions about a `Level`: which bubbles touch, match or hang loose, and where a shot
 * can settle. The searches step from slot to slot with `Hex::Neighbours` and rely on
 * `Level::GetTile` to give null outside the grid. They also need each bubble's own slot to agree
 * with the place where the grid holds it.
 */
#include "Game/Tessarin/Board/LevelUtils.h"

#include "Game/Tessarin/Bubbles/ColorBubble.h"

#include <span>

namespace Orvak::Tessarin {
namespace {

BubbleList BubblesAt(const Level& level, std::span<const Slot> slots) {
    BubbleList bubbles;
    for (const Slot slot : slots) {
        if (Bubble* bubble = level.GetTile(slot)) bubbles.push_back(bubble);
    }
    return bubbles;
}

void AddWithNeighbours(BubbleList& bubbles, const Level& level, Slot slot) {
    const auto add = [&](Slot at) {
        Bubble* bubble = level.GetTile(at);
        if (bubble && !Contains(bubbles, bubble)) bubbles.push_back(bubble);
    };
    add(slot);
    std::ranges::for_each(Hex::Neighbours(slot), add);
}

// Goes depth first. The bubble is listed before its neighbours are visited, which ends the
// recursion: a neighbour finds it in `matches` and does not go back.
void AddMatches(BubbleList& matches, const Level& level, ColorBubble& bubble) {
    matches.push_back(&bubble);
    for (const Slot slot : Hex::Neighbours(bubble.Slot())) {
        auto* neighbour = As<ColorBubble>(level.GetTile(slot));
        if (neighbour && neighbour->Type() == bubble.Type() && !Contains(matches, neighbour)) {
            AddMatches(matches, level, *neighbour);
        }
    }
}

// Splits the grid into connected groups, whatever the kinds of their bubbles. One finder has to
// serve a whole pass, since `_seen` carries over from one `Collect` to the next.
class IslandFinder final {
public:
    explicit IslandFinder(const Level& level) : _level(level), _seen(level.Tiles().size() * level.Columns()) {}

    /// Empty if the bubble belongs to an island that was collected before.
    BubbleList Collect(Bubble* start) {
        BubbleList island;
        Push(start);
        while (!_stack.empty()) {
            island.push_back(_stack.back());
            _stack.pop_back();
            for (const Slot slot : Hex::Neighbours(island.back()->Slot())) Push(_level.GetTile(slot));
        }
        return island;
    }

private:
    void Push(Bubble* bubble) {
        if (!bubble) return;
        // With 10 columns, row 2 and column 3 map to entry 23. Marking on push, not on pop, keeps
        // a bubble with several neighbours from entering the island twice.
        char& seen = _seen[bubble->Row() * _level.Columns() + bubble->Column()];
        if (!std::exchange(seen, 1)) _stack.push_back(bubble);
    }

    const Level& _level;
    std::vector<char> _seen;
    BubbleList _stack;
};

} // namespace

BubbleList LevelUtils::GetNeighbours(const Level& level, Slot slot) {
    return BubblesAt(level, Hex::Neighbours(slot));
}

BubbleList LevelUtils::GetNeighboursInRadius(const Level& level, Slot slot, int radius) {
    BubbleList bubbles;
    AddWithNeighbours(bubbles, level, slot);
    for (int step = 1; step < radius; ++step) {
        // Loops over a copy, because the call appends to `bubbles`. One step is already covered
        // above, so a radius of 3 takes two more rounds.
        for (const Bubble* member : BubbleList(bubbles)) AddWithNeighbours(bubbles, level, member->Slot());
    }
    return bubbles;
}

BubbleList LevelUtils::GetRing(const Level& level, Slot center, int radius) {
    return BubblesAt(level, Hex::Ring(center, radius));
}

BubbleList LevelUtils::GetMatches(const Level& level, ColorBubble& bubble) {
    BubbleList matches;
    AddMatches(matches, level, bubble);
    return matches;
}

std::vector<BubbleList> LevelUtils::FindFloatingIslands(const Level& level) {
    std::vector<BubbleList> islands;
    IslandFinder finder(level);
    for (Bubble* bubble : level.Bubbles()) {
        BubbleList island = finder.Collect(bubble);
        // The walk starts at the top, so an anchored island is always met in row 0.
        if (!island.empty() && bubble->Row() != 0) islands.push_back(std::move(island));
    }
    return islands;
}

std::vector<LevelUtils::EmptyTileInfo> LevelUtils::GetEmptyNeighbours(
    const Level& level, Slot slot, const ScreenLayoutInfo& layoutInfo) {
    std::vector<EmptyTileInfo> tiles;
    const auto consider = [&](Slot at) {
        // `GetTile` is also null outside the grid, so the second test drops the columns that the
        // row does not have. Rows are not tested.
        if (!level.GetTile(at) && level.IsValidTile(at)) tiles.push_back({at, layoutInfo.CalculatePosition(at)});
    };
    consider(slot);
    std::ranges::for_each(Hex::Neighbours(slot), consider);
    return tiles;
}

std::optional<Slot> LevelUtils::FindLandingSlot(
    const Level& level, Slot touched, Vec2 position, const ScreenLayoutInfo& layoutInfo) {
    auto candidates = GetEmptyNeighbours(level, touched, layoutInfo);
    // Rows below the grid stay in the choice, so the result may name a row that `GetTile` does not
    // reach yet.
    std::erase_if(candidates, [](const EmptyTileInfo& tile) { return tile.Slot.Row < 0; });
    if (candidates.empty()) return std::nullopt;
    const auto distance = [position](const EmptyTileInfo& tile) { return Distance(tile.Position, position); };
    // Of equally near slots the first wins: the touched one, then the order of `Hex::Neighbours`.
    return std::ranges::min(candidates, {}, distance).Slot;
}

Slot LevelUtils::NearestTopSlot(const Level& level, Vec2 position, const ScreenLayoutInfo& layoutInfo) {
    const auto distance = [&](Slot slot) { return Distance(layoutInfo.CalculatePosition(slot), position); };
    Slot nearest;
    for (Slot slot; slot.Column < level.Columns(); ++slot.Column) {
        if (distance(slot) <= distance(nearest)) nearest = slot;
    }
    return nearest;
}

} // namespace Orvak::Tessarin
