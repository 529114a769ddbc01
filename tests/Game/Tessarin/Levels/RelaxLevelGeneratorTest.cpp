/*
 * Checks generated relax levels, first with two tiny chunks made for the purpose and then with the
 * packaged ones. The tiny chunks differ only in their first tile, which marks the chunk a row came
 * from.
 */
#include "Game/Tessarin/Levels/RelaxLevelGenerator.h"

#include "Game/Tessarin/Levels/LevelText.h"
#include "support/RunFixture.h"

#include <set>

namespace Orvak::Tessarin {
namespace {

using RelaxLevelGeneratorTest = Testing::RunFixture;

TEST_F(RelaxLevelGeneratorTest, ChunksNeverFollowThemselvesAndAreColouredAnew) {
    // Each chunk is a single row, so neighbouring rows in the result stand for neighbouring
    // chunks.
    const RelaxLevelGenerator generator{
        .chunkTemplates = {LevelText::ParseBoard("board:\ns 1 1 2*", "a"),
            LevelText::ParseBoard("board:\nf 1 1 2*", "b")},
        .availableColorsNum = 4,
        .chunks = 40,
    };
    const auto rows = generator.GenerateTiles();

    std::set<RandomBubbleType> firstSlots;
    // Starts at 1 so that there is a row before it to compare with.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& tiles = rows[i].Tiles;
        EXPECT_NE(tiles[0], rows[i - 1].Tiles[0]);
        // Slots with the same number in a chunk must get the same colour, and those with different
        // numbers different colours.
        EXPECT_EQ(tiles[1], tiles[2]);
        const auto first = std::get<RandomBubbleTileInfo>(tiles[1]);
        const auto second = std::get<RandomBubbleTileInfo>(tiles[3]);
        EXPECT_NE(first.Type, second.Type);
        EXPECT_EQ(second.CoverType, CoverType::Ice);
        firstSlots.insert(first.Type);
    }
    // Across the rows, the slot marked 1 must have taken on all four colours, so the colouring is
    // not fixed per chunk.
    EXPECT_EQ(firstSlots.size(), 4);
}

TEST_F(RelaxLevelGeneratorTest, ThePackagedChunksMakeAWholeLevel) {
    const auto& generator = RelaxLevelGenerator::Main();
    for (const auto& chunk : generator.chunkTemplates) EXPECT_EQ(chunk.size(), RelaxLevelGenerator::RowsInChunk);

    const LevelInfo level = generator.GenerateLevel();
    EXPECT_TRUE(level.IsRelaxMode());
    EXPECT_EQ(level.Tiles.size(), level.Rows);
    // A set drops repeats, so a colour listed twice would make the count fall short.
    EXPECT_EQ(
        std::set(level.AvailableColors.begin(), level.AvailableColors.end()).size(), generator.availableColorsNum);
}

} // namespace
} // namespace Orvak::Tessarin
