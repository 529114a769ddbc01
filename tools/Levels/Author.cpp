/*
 * Composes a level from its number, an attempt and a set of patterns. It chooses a plan, stacks
 * patterns to the planned height, drops what nothing holds, and only then sets goals, because
 * these are measured on the bubbles that remain. All chance comes from one seeded generator that
 * is passed along, so equal input gives an equal level. Adding, removing or reordering a draw
 * therefore changes the levels that come out.
 */
#include "Levels/Author.h"

#include "Base/Random.h"
#include "Game/Tessarin/Board/Hex.h"
#include "Game/Tessarin/Core/Overloaded.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orvak::Levels {
namespace {

using namespace Tessarin;

constexpr int Columns = 10;
constexpr int WaveLength = 10;
constexpr int LevelsInChapter = 250;
constexpr int MaxRows = 30;

/// What may stand in a pattern's marked places.
enum class Element { None, Ice, Cloud, Stone, Iron, Void, Bomb, RowBomb, ColorBomb, Fish };

// None is one of the choices, so a level can also come out without obstacles.
constexpr Element Obstacles[]{Element::Ice, Element::Cloud, Element::Stone, Element::Iron, Element::Void, Element::Bomb,
    Element::RowBomb, Element::ColorBomb, Element::None};

enum class GoalKind { Colors, Fish, Leaves };

/// The pictures behind each chapter's boards.
const std::vector<std::vector<std::string_view>> Backgrounds{{"Beach", "Harbour", "Sunset"}, {"Grove", "Village"}};

// Gives 3 colors up to level 60, 4 up to 180 and 5 after that. Past level 320 a hard level gets a
// sixth: level 330 has difficulty 1 and gets 6, level 321 has 0.35 and stays at 5.
int ColorCount(int number, double difficulty) {
    int colors = 3 + (number > 60) + (number > 180);
    if (number > 320 && difficulty > 0.7) ++colors;
    return colors;
}

TileInfo Place(Element element, RandomBubbleType slot) {
    switch (element) {
    case Element::None: return RandomBubbleTileInfo{slot};
    case Element::Ice: return RandomBubbleTileInfo{slot, CoverType::Ice};
    case Element::Cloud: return RandomBubbleTileInfo{slot, CoverType::Cloud};
    case Element::Stone: return BlockerTileInfo{BlockerBubbleType::Stone};
    case Element::Iron: return BlockerTileInfo{BlockerBubbleType::IronBubble};
    case Element::Void: return BlockerTileInfo{BlockerBubbleType::VoidBubble};
    case Element::Bomb: return BoosterTileInfo{BoosterBubbleType::Bomb};
    case Element::RowBomb: return BoosterTileInfo{BoosterBubbleType::HorizontalBomb};
    case Element::ColorBomb: return BoosterTileInfo{BoosterBubbleType::ColorBomb};
    case Element::Fish: return CollectableTileInfo{CollectableBubbleType::Fish};
    }
    return {};
}

bool IsBomb(Element element) {
    return element == Element::Bomb || element == Element::RowBomb || element == Element::ColorBomb;
}

// Accepts slots off the board, which the neighbours of an edge slot can be, and rows of different
// lengths. Blockers count as occupied too.
bool IsOccupied(const LevelInfo& level, Slot slot) {
    if (slot.Row < 0 || slot.Row >= std::ssize(level.Tiles) || slot.Column < 0) return false;
    const auto& tiles = level.Tiles[slot.Row].Tiles;
    return slot.Column < std::ssize(tiles) && !std::holds_alternative<std::monostate>(tiles[slot.Column]);
}

bool IsIron(const TileInfo& tile) {
    const auto* blocker = std::get_if<BlockerTileInfo>(&tile);
    return blocker && blocker->BubbleType == BlockerBubbleType::IronBubble;
}

void TrimEmptyRows(LevelInfo& level) {
    const auto isEmpty = [](const LevelRow& row) {
        return std::ranges::all_of(
            row.Tiles, [](const TileInfo& tile) { return std::holds_alternative<std::monostate>(tile); });
    };
    while (!level.Tiles.empty() && isEmpty(level.Tiles.back())) level.Tiles.pop_back();
    // Rows is set only here, so it has to be brought up to date whenever tiles are removed. Empty
    // rows between filled ones stay, as taking them out would move the rows below.
    level.Rows = static_cast<int>(level.Tiles.size());
}

/// The random slot that takes the most bubbles, counting only those not yet spoken for by a goal.
std::optional<RandomBubbleType> RichestSlot(const LevelInfo& level, std::span<const RandomBubbleType> taken) {
    std::optional<RandomBubbleType> richest;
    int most = 0;
    for (std::size_t i = 0; i < level.AvailableColors.size(); ++i) {
        const auto slot = static_cast<RandomBubbleType>(i);
        if (std::ranges::count(taken, slot) > 0) continue;
        const int count = Available(level, {CollectRandomBubblesGoal{slot, 1}});
        // Starting from 0, this never picks a slot without bubbles, and a tie goes to the lower
        // slot.
        if (count > most) {
            most = count;
            richest = slot;
        }
    }
    return richest;
}

void AddColorGoals(LevelInfo& level, int count, double share) {
    std::vector<RandomBubbleType> taken;
    for (int i = 0; i < count; ++i) {
        const auto slot = RichestSlot(level, taken);
        // With no slot left, the level ends up with fewer color goals than asked for.
        if (!slot) return;
        const int available = Available(level, {CollectRandomBubblesGoal{*slot, 1}});
        // Asks for the share, but for at least 6 bubbles or all there are. With 40 available and a
        // share of 0.8 the goal is 32; with 5 and 0.6 the 3 is raised to 5. The lower bound never
        // exceeds the upper one, as clamp requires.
        const int amount =
            std::clamp(static_cast<int>(std::lround(available * share)), std::min(available, 6), available);
        if (amount <= 0) return;
        level.Goals.push_back({CollectRandomBubblesGoal{*slot, amount}});
        taken.push_back(*slot);
    }
}

} // namespace

// Levels come in waves of ten, and difficulty drops back at the start of each. Level 1 gets 0.1,
// level 10 gets 0.45, level 11 about 0.12 and level 130 reaches 1. From level 121 on, all waves
// are alike. Numbers count from 1, which keeps the base of the power from going negative.
double Difficulty(int number) {
    const int wave = (number - 1) / WaveLength;
    const double withinWave = static_cast<double>((number - 1) % WaveLength) / (WaveLength - 1);
    // A gentle start, then every wave climbs from easy to a hard last level.
    const double rise = std::min(1.0, wave / 12.0);
    return std::clamp(0.1 + 0.25 * rise + (0.35 + 0.3 * rise) * std::pow(withinWave, 1.4), 0.0, 1.0);
}

namespace {

/// What a level is made of, chosen before any row is laid.
struct Plan {
    GoalKind goalKind;
    Element primary;
    Element secondary = Element::None;
    int targetRows;
};

Plan ChoosePlan(Random& random, int number, double difficulty) {
    // Colors holds two of the four places in the draw.
    const GoalKind goalKind =
        random.Pick(std::array{GoalKind::Colors, GoalKind::Colors, GoalKind::Fish, GoalKind::Leaves});
    const Element primary = goalKind == GoalKind::Fish ? Element::Fish : random.Pick(Obstacles);
    Element secondary = Element::None;
    // Up to level 100 the chance is not even drawn, so later draws are not shifted by it.
    if (number > 100 && random.Chance(0.45)) secondary = random.Pick(Obstacles);
    // Bombs make light work of a board: a level has one kind at most.
    if (IsBomb(primary) && IsBomb(secondary)) secondary = Element::None;

    // Each term is even, so the height is too. Below the second chapter, a draw of 3 at difficulty
    // 0.5 gives 6 + 6 + 6 = 18 rows. Whole patterns are laid, so the level may grow past this.
    const int targetRows =
        std::min(MaxRows, 6 + 2 * random.Range(0, 5) + 2 * static_cast<int>(std::lround(difficulty * 6)) +
                              (number > LevelsInChapter ? 2 : 0));
    return {.goalKind = goalKind, .primary = primary, .secondary = secondary, .targetRows = targetRows};
}

TileInfo MakeTile(const PatternSlot& slot, RandomBubbleType color, Element element, int row) {
    if (slot.kind == PatternSlot::Kind::Empty) return {};
    if (slot.kind == PatternSlot::Kind::Sticky) return BlockerTileInfo{BlockerBubbleType::StickyBubble};
    // Bombs fill marked places only in rows 0, 1, 4, 5 and so on of a pattern; in the other rows
    // these places hold plain bubbles. The row counts from the top of the pattern, not of the
    // level.
    if (slot.isSpot && (!IsBomb(element) || row % 4 < 2)) return Place(element, color);
    return RandomBubbleTileInfo{color};
}

/// Stacks patterns, each one other than the last, until the level is as tall as planned. Returns their names.
std::vector<std::string> LayPatterns(
    LevelInfo& level, Random& random, std::span<const Pattern> patterns, int colors, const Plan& plan) {
    std::vector<std::string> used;
    // Only patterns that can top a level may come first. If there are none, the checked access
    // below throws.
    std::vector<int> tops;
    for (int i = 0; i < std::ssize(patterns); ++i) {
        if (patterns[i].CanTop()) tops.push_back(i);
    }
    int previous = tops.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(tops.size()))));
    for (int block = 0; std::ssize(level.Tiles) < plan.targetRows; ++block) {
        if (block > 0) {
            // Draws again until the pattern differs from the last one, which needs at least two
            // patterns to choose from.
            int next = previous;
            while (next == previous) next = random.Range(0, static_cast<int>(patterns.size()));
            previous = next;
        }
        // Each block deals the color slots to the pattern's roles anew, so a pattern that comes
        // back can look different.
        std::vector<int> roles(colors);
        for (int i = 0; i < colors; ++i) roles[i] = i;
        random.Shuffle(roles);
        used.push_back(patterns[previous].name);
        // The secondary element goes into every second block, starting with the second, so a level
        // of a single block has only the primary one.
        const Element element = (block % 2 == 1 && plan.secondary != Element::None) ? plan.secondary : plan.primary;

        for (int row = 0; const auto& slots : patterns[previous].rows) {
            LevelRow& out = level.Tiles.emplace_back();
            for (const PatternSlot& slot : slots) {
                // Roles beyond the number of colors wrap around: with 3 colors, role 4 shares the
                // slot of role 1.
                out.Tiles.push_back(
                    MakeTile(slot, static_cast<RandomBubbleType>(roles[slot.role % colors]), element, row));
            }
            ++row;
        }
    }
    return used;
}

void AddGoals(LevelInfo& level, GoalKind goalKind, int number, double difficulty) {
    // Runs from 0.55 of the bubbles on the easiest level to 0.95 on the hardest.
    const double share = 0.55 + 0.4 * difficulty;
    if (goalKind == GoalKind::Fish) {
        // Fish are counted on the board as it now stands, since some may have dropped. At
        // difficulty 0, 8 fish give a goal of 6; from about 0.625 on, all of them are asked for.
        const int fish = Available(level, {CollectCollectablesGoal{CollectableBubbleType::Fish, 1}});
        if (fish > 0)
            level.Goals.push_back({CollectCollectablesGoal{CollectableBubbleType::Fish,
                std::max(1, static_cast<int>(std::lround(fish * std::min(1.0, share + 0.2))))}});
    } else if (goalKind == GoalKind::Leaves) {
        const int leaves = Available(level, {CollectLeavesGoal{1}});
        // Below difficulty 0.5 two leaves may be missed: 10 leaves make a goal of 8, but never
        // less than 1.
        if (leaves > 0) level.Goals.push_back({CollectLeavesGoal{std::max(1, leaves - (difficulty < 0.5 ? 2 : 0))}});
    }
    // Color goals also stand in when the planned fish or leaves are not on the board, so that the
    // level does not go without a goal for that reason.
    const bool alsoColors = level.Goals.empty() || (number > 200 && difficulty > 0.6);
    if (alsoColors) AddColorGoals(level, level.Goals.empty() && difficulty > 0.45 ? 2 : 1, share);
}

/// The bubbles that touch a starting one, and what holds them up.
struct Group {
    std::vector<Slot> slots;
    bool anchored = false;
    bool sticky = false;
};

// Floods outward from the start, with the list of slots serving as the queue. The list grows
// during the loop, which is why it is walked by index. The start must be an occupied slot.
Group GroupAt(const LevelInfo& level, Slot start) {
    Group group{.slots = {start}};
    // One flat array for the board: row 2, column 3 is at 23. This relies on no row being longer
    // than Columns.
    std::vector<char> seen(level.Tiles.size() * Columns);
    seen[static_cast<std::size_t>(start.Row) * Columns + start.Column] = 1;
    for (std::size_t i = 0; i < group.slots.size(); ++i) {
        const Slot slot = group.slots[i];
        group.anchored = group.anchored || slot.Row == 0;
        const auto* blocker = std::get_if<BlockerTileInfo>(&level.Tiles[slot.Row].Tiles[slot.Column]);
        group.sticky = group.sticky || (blocker && blocker->BubbleType == BlockerBubbleType::StickyBubble);
        for (const Slot next : Hex::Neighbours(slot)) {
            if (!IsOccupied(level, next)) continue;
            char& mark = seen[static_cast<std::size_t>(next.Row) * Columns + next.Column];
            // Marks and tests in one go, so a slot reached from several neighbours joins the group
            // once.
            if (!std::exchange(mark, 1)) group.slots.push_back(next);
        }
    }
    return group;
}

} // namespace

Composition Compose(int number, int attempt, std::span<const Pattern> patterns) {
    // Another attempt at the same number gives another seed: level 3, attempt 2 yields 23757 +
    // 209458 + 17 = 233232.
    Random random(static_cast<std::uint64_t>(number) * 7919 + static_cast<std::uint64_t>(attempt) * 104729 + 17);
    const double difficulty = Difficulty(number);
    const int colors = ColorCount(number, difficulty);
    const Plan plan = ChoosePlan(random, number, difficulty);

    LevelInfo level{
        .Number = number, .Columns = Columns, .NumBubbles = 1, .Star1Score = 1, .Star2Score = 2, .Star3Score = 3};
    std::vector<std::string> used = LayPatterns(level, random, patterns, colors, plan);
    // Leaves hang over the top row, and iron there could never fall.
    if (plan.goalKind == GoalKind::Leaves) {
        for (TileInfo& tile : level.Tiles.front().Tiles) {
            // A bubble takes the place of the iron instead of a gap, so the slot still holds up
            // what hangs from it and counts for a leaf.
            if (IsIron(tile)) tile = RandomBubbleTileInfo{RandomBubbleType::Random1};
        }
    }
    // Has to come before AddGoals, or goals could ask for bubbles that are dropped here.
    DropLoose(level);

    auto palette = AllOf<ColorBubbleType>();
    random.Shuffle(palette);
    // Random slot i stands for the i-th color here. It must be set before the goals, as Available
    // wraps slots by the size of this list.
    level.AvailableColors.assign(palette.begin(), palette.begin() + colors);
    AddGoals(level, plan.goalKind, number, difficulty);

    // Levels up to 250 use the first set of backgrounds and all later ones the second, the last
    // there is.
    const int chapter = std::min((number - 1) / LevelsInChapter, 1);
    level.BackgroundSprite = random.Pick(Backgrounds[static_cast<std::size_t>(chapter)]);
    for (const auto type : PurchasableBoosterBubbleType::Values) level.SetOffersBooster(type, true);
    return {std::move(level), std::move(used)};
}

// Keeps a group that reaches the top row, or one of at least two bubbles with a sticky one among
// them. A sticky bubble alone below the top row falls, and a group stays or goes as a whole.
void DropLoose(Tessarin::LevelInfo& level) {
    const int rows = static_cast<int>(level.Tiles.size());
    std::vector<std::vector<char>> held(rows);
    for (int row = 0; row < rows; ++row) held[row].resize(level.Tiles[row].Tiles.size());

    // Each group of bubbles that touch, and whether it is held.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < std::ssize(level.Tiles[row].Tiles); ++column) {
            // A kept group is marked and a dropped one is emptied, so no group is flooded twice.
            if (!IsOccupied(level, {row, column}) || held[row][column]) continue;
            const Group group = GroupAt(level, {row, column});
            const bool keep = group.anchored || (group.sticky && group.slots.size() > 1);
            for (const Slot slot : group.slots) {
                if (keep) {
                    held[slot.Row][slot.Column] = 1;
                } else {
                    level.Tiles[slot.Row].Tiles[slot.Column] = std::monostate{};
                }
            }
        }
    }
    TrimEmptyRows(level);
}

// Counts the tiles that can serve a goal of this kind. The amount in the goal plays no part, which
// is why callers can pass 1.
int Available(const Tessarin::LevelInfo& level, const Tessarin::LevelGoal& goal) {
    // At least 1, so that the remainder below is defined for a level without colors.
    const int colors = static_cast<int>(std::max<std::size_t>(level.AvailableColors.size(), 1));
    int count = 0;
    for (std::size_t row = 0; row < level.Tiles.size(); ++row) {
        for (const TileInfo& tile : level.Tiles[row].Tiles) {
            count += Match(
                goal.kind,
                [&](const CollectBubblesGoal& colored) {
                    const auto* bubble = std::get_if<BubbleTileInfo>(&tile);
                    return bubble && bubble->Type == colored.Type;
                },
                [&](const CollectRandomBubblesGoal& random) {
                    const auto* bubble = std::get_if<RandomBubbleTileInfo>(&tile);
                    // A tile's slot wraps around the colors: with 4 of them, slot 5 counts as slot
                    // 1. The goal's slot is not wrapped, so it must be below the number of colors.
                    return bubble && static_cast<int>(bubble->Type) % colors == static_cast<int>(random.Type);
                },
                [&](const CollectCollectablesGoal&) { return std::holds_alternative<CollectableTileInfo>(tile); },
                [&](const CollectLeavesGoal&) {
                    // One leaf for each filled place in the top row, except under iron.
                    return row == 0 && !std::holds_alternative<std::monostate>(tile) && !IsIron(tile);
                },
                [](const CollectTicketsGoal&) { return false; });
        }
    }
    return count;
}

} // namespace Orvak::Levels
