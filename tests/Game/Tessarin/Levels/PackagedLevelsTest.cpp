/*
 * Holds the packaged levels and relax chunks to the rules of a playable board: nothing hangs
 * loose, goals can be met and star scores rise. The helpers work on plain rows of tiles, so levels
 * and chunks share them. ExpectPlayable gathers the rules for a level, and a further test feeds it
 * broken boards to prove that it reports them. Another replaces a packaged level through an
 * overlay to check the error for a malformed file.
 */
#include "Engine/Resources/Resources.h"
#include "Game/Tessarin/Board/Hex.h"
#include "Game/Tessarin/Levels/FileUtils.h"
#include "Game/Tessarin/Levels/LevelText.h"
#include "Game/Tessarin/Levels/RelaxLevelGenerator.h"
#include "Game/Tessarin/Levels/TileSymbols.h"
#include "Levels/Author.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <fstream>

namespace Orvak::Tessarin {
namespace {

using PackagedLevelsTest = Testing::RunFixture;

// The packaged files must match this exactly: each number up to it has to load, and the file after
// it must not exist.
constexpr int LevelCount = 500;

bool IsEmpty(const TileInfo& tile) {
    return std::holds_alternative<std::monostate>(tile);
}

bool IsBlocker(const TileInfo& tile, BlockerBubbleType type) {
    const auto* blocker = std::get_if<BlockerTileInfo>(&tile);
    return blocker && blocker->BubbleType == type;
}

// Slots outside the board count as empty, so callers may pass any neighbour. The range checks come
// first because they guard the lookups, and the column is checked against its own row since rows
// differ in width.
bool IsOccupied(const std::vector<LevelRow>& rows, Slot slot) {
    return slot.Row >= 0 && slot.Row < std::ssize(rows) && slot.Column >= 0 &&
           slot.Column < std::ssize(rows[slot.Row].Tiles) && !IsEmpty(rows[slot.Row].Tiles[slot.Column]);
}

/// The bubbles that touch the one at `start`, it included.
std::vector<Slot> GroupAt(const std::vector<LevelRow>& rows, Slot start) {
    std::vector<Slot> group{start};
    // `group` is both the result and the queue: slots added here are visited later in the same
    // loop. It goes by index because push_back may move the elements, and the check for slots
    // already held makes it end.
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (const Slot next : Hex::Neighbours(group[i])) {
            if (IsOccupied(rows, next) && std::ranges::count(group, next) == 0) group.push_back(next);
        }
    }
    return group;
}

/// The slots of bubbles that neither the top row nor a sticky bubble with others on it holds up.
std::vector<Slot> Loose(const std::vector<LevelRow>& rows) {
    std::vector<Slot> loose;
    std::vector<Slot> seen;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row].Tiles); ++column) {
            // Skips slots that an earlier group covered, so each group is judged once, from its
            // first slot in reading order.
            if (!IsOccupied(rows, {row, column}) || std::ranges::count(seen, Slot{row, column}) > 0) continue;
            const std::vector<Slot> group = GroupAt(rows, {row, column});
            seen.insert(seen.end(), group.begin(), group.end());
            const bool holdsOn = std::ranges::any_of(group, [&](Slot slot) {
                // A sticky bubble alone in row 3 is loose, as its group has one member; with a
                // neighbour it holds both. In row 0 even a single bubble holds.
                return slot.Row == 0 || (group.size() > 1 && IsBlocker(rows[slot.Row].Tiles[slot.Column],
                                                                 BlockerBubbleType::StickyBubble));
            });
            if (!holdsOn) loose.insert(loose.end(), group.begin(), group.end());
        }
    }
    return loose;
}

/// A slot's kind, whatever its colour.
std::string ShapeOf(const TileInfo& tile) {
    // Coloured and random bubbles under the same cover share one shape, so a red bubble may mirror
    // a random one. Other tiles are told apart by their symbol.
    const auto cover = [](CoverType type) { return fmt::format("colour {}", static_cast<int>(type)); };
    if (const auto* bubble = std::get_if<BubbleTileInfo>(&tile)) return cover(bubble->CoverType);
    if (const auto* bubble = std::get_if<RandomBubbleTileInfo>(&tile)) return cover(bubble->CoverType);
    return SymbolOf(tile);
}

/// The rows whose kinds of slot are not the same seen in a mirror: boards are drawn, not scattered.
std::vector<int> Lopsided(const std::vector<LevelRow>& rows) {
    std::vector<int> lopsided;
    for (int row = 0; row < std::ssize(rows); ++row) {
        std::vector<std::string> shapes;
        for (const TileInfo& tile : rows[row].Tiles) shapes.push_back(ShapeOf(tile));
        // Compares the row with itself read backwards: colour, colour, empty becomes empty,
        // colour, colour and is reported. The middle slot of an odd row matches itself.
        if (!std::ranges::equal(shapes, shapes | std::views::reverse)) lopsided.push_back(row);
    }
    return lopsided;
}

void ExpectPlayable(const LevelInfo& level) {
    SCOPED_TRACE(fmt::format("level {}", level.Number));
    // Ends the function at once on a mismatch, because the row widths below are worked out for 10
    // columns. ASSERT macros need a function that returns void.
    ASSERT_EQ(level.Columns, 10);
    for (int row = 0; row < level.Rows; ++row) EXPECT_EQ(level.Tiles[row].Tiles.size(), Hex::RowWidth(row, 10));
    EXPECT_FALSE(std::ranges::all_of(level.Tiles.front().Tiles, IsEmpty)) << "the first row is empty";
    EXPECT_FALSE(std::ranges::all_of(level.Tiles.back().Tiles, IsEmpty)) << "the last row is empty";
    EXPECT_THAT(Loose(level.Tiles), testing::IsEmpty()) << "these hang from nothing";

    EXPECT_FALSE(level.AvailableColors.empty());
    EXPECT_FALSE(level.Goals.empty());
    for (const LevelGoal& goal : level.Goals) {
        if (const auto* random = goal.As<CollectRandomBubblesGoal>()) {
            // The type's number has to be a valid index into the level's colours, or the goal
            // would ask for a colour the level lacks.
            EXPECT_LT(static_cast<std::size_t>(random->Type), level.AvailableColors.size()) << goal.ToString();
        }
        EXPECT_GT(goal.Amount(), 0) << goal.ToString();
        // A goal may ask for everything the level offers but not for more.
        EXPECT_LE(goal.Amount(), Levels::Available(level, goal)) << goal.ToString();
    }
    EXPECT_GT(level.NumBubbles, 5);
    EXPECT_GT(level.Star1Score, 0);
    EXPECT_LT(level.Star1Score, level.Star2Score);
    EXPECT_LT(level.Star2Score, level.Star3Score);
}

TEST_F(PackagedLevelsTest, EveryLevelOfBothChaptersKeepsTheRules) {
    for (int number = 1; number <= LevelCount; ++number) {
        const auto level = FileUtils::LoadLevel(number);
        // Stops the test at a missing level, as the lines below dereference it.
        ASSERT_TRUE(level) << "level " << number << " is missing";
        ExpectPlayable(*level);
        // Kept out of ExpectPlayable because the broken boards of the next test are lopsided too,
        // which would add a second failure to each.
        EXPECT_THAT(Lopsided(level->Tiles), testing::IsEmpty()) << "level " << number;
    }
    EXPECT_FALSE(FileUtils::FileExists(FileUtils::LevelPath(LevelCount + 1)));
}

TEST_F(PackagedLevelsTest, TheRulesCatchABrokenBoard) {
    // Each board breaks one rule only. The first ends in an empty row; the second has a pair in
    // its last row that touches nothing above. The others ask for more than they hold, such as 5
    // of random2 with four on the board. The second string is a piece of the failure text
    // expected.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"goal: 3 random1\nboard:\n1 1 1 . . . . . . .\n  . . . . . . . . .\n. . . . . . . . . .", "last row"},
        {"goal: 3 random1\nboard:\n1 1 1 . . . . . . .\n  . . . . . . . . .\n. . . . . . 1 1 . .", "nothing"},
        {"goal: 3 leaves\nboard:\n1 1 i i . . . . . .\n  1 . . . . . . . .", "leaves"},
        {"goal: 4 fish\nboard:\n1 1 f f f . . . . .\n  1 . . . . . . . .", "collectables"},
        {"goal: 5 random2\nboard:\n1 2 2 2 2 1 . . . .\n  1 . . . . . . . .", "random2"},
    };
    for (const auto& [board, fault] : cases) {
        const LevelInfo level =
            LevelText::Parse(fmt::format("bubbles: 20\nstars: 1 2 3\ncolors: red blue\n{}", board), "broken");
        testing::TestPartResultArray failures;
        {
            // While this object lives, failures go into the array instead of failing the test. The
            // inner block ends it before the checks below, whose own failures must count.
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            ExpectPlayable(level);
        }
        // Exactly one failure shows that no other rule objects to the board, and makes reading
        // result 0 below safe from an empty array.
        ASSERT_EQ(failures.size(), 1) << board;
        EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr(std::string(fault))) << board;
    }
}

TEST_F(PackagedLevelsTest, AMalformedLevelNamesItsFileAndLine) {
    const auto overlay = DataFolder() / "overlay";
    std::filesystem::create_directories(overlay / "Levels");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the level is loaded.
    std::ofstream(overlay / "Levels" / "7.txt") << "bubbles: 20\nstars: 100 200 300\ncolors: red\ngoal: 5 fihs\n";
    Engine::Resources::AddOverlay(overlay);

    EXPECT_THAT([] { FileUtils::LoadLevel(7); },
        testing::ThrowsMessage<LevelFormatError>(testing::StrEq("Levels/7.txt:4: unknown goal \"fihs\"")));
}

TEST_F(PackagedLevelsTest, RelaxChunksAreManyAndEachHangsOnItsOwn) {
    const auto& generator = RelaxLevelGenerator::Main();
    EXPECT_GE(generator.chunkTemplates.size(), 12);
    for (std::size_t i = 0; i < generator.chunkTemplates.size(); ++i) {
        SCOPED_TRACE(fmt::format("chunk {}", i + 1));
        const auto& chunk = generator.chunkTemplates[i];
        EXPECT_EQ(chunk.front().Tiles.size(), RelaxLevelGenerator::ColsInChunk);
        // The chunk's own first row counts as the top here, so each chunk must hold together
        // without help from the one above.
        EXPECT_THAT(Loose(chunk), testing::IsEmpty());
        EXPECT_THAT(Lopsided(chunk), testing::IsEmpty());
        EXPECT_FALSE(std::ranges::all_of(chunk.back().Tiles, IsEmpty)) << "the next chunk would hang from nothing";
        for (const auto& row : chunk) {
            for (const TileInfo& tile : row.Tiles) {
                if (const auto* random = std::get_if<RandomBubbleTileInfo>(&tile)) {
                    // The random colours a chunk uses must lie within the number the generator has
                    // to give out.
                    EXPECT_LT(static_cast<int>(random->Type), generator.availableColorsNum);
                }
            }
        }
    }
}

} // namespace
} // namespace Orvak::Tessarin
