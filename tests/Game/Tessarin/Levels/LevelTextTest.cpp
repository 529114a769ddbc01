/*
 * Parses level text into a LevelInfo, writes it back and checks the message for each kind of
 * mistake. One sample serves both the reading test and the round trip. The mistakes are small
 * texts, each paired with the whole message expected.
 */
#include "Game/Tessarin/Levels/LevelText.h"

#include <gmock/gmock.h>

namespace Orvak::Tessarin {
namespace {

// The round trip compares this text character for character, so its field order and spacing must
// match what Write produces. The board's rows alternate between five and four slots, with the
// shorter ones indented.
constexpr std::string_view Sample = R"(bubbles: 24
stars: 400 900 1300
colors: blue red
goal: 2 fish
goal: 8 random2
goal: 20 red
goal: 3 leaves
boosters: superAim circleBomb
background: Beach
board:
K   Y*  1~  0   .
  s   i   v   g
b   h   c   f   V
)";

TEST(LevelText, ReadsEveryFieldAndKindOfTile) {
    const LevelInfo level = LevelText::Parse(Sample, "sample");

    EXPECT_EQ(std::tuple(level.Rows, level.Columns, level.NumBubbles, level.Star2Score), std::tuple(3, 5, 24, 900));
    EXPECT_THAT(level.AvailableColors, testing::ElementsAre(ColorBubbleType::Blue, ColorBubbleType::Red));
    EXPECT_TRUE(level.IsCircleBombAvailable);
    EXPECT_FALSE(level.IsRainbowBombAvailable);

    std::vector<std::string> goals;
    goals.reserve(level.Goals.size());
    for (const auto& goal : level.Goals) goals.push_back(goal.ToString());
    EXPECT_THAT(goals, testing::ElementsAre("Collect 2 collectables", "Collect 8 random2 bubbles",
                           "Collect 20 red bubbles", "Collect 3 leaves"));

    // The top row in order: `K` is black, `Y*` yellow under ice, `1~` the first random colour
    // under a cloud, `0` the tenth random colour and `.` an empty slot.
    const std::vector<TileInfo> top{BubbleTileInfo{ColorBubbleType::Black},
        BubbleTileInfo{ColorBubbleType::Yellow, CoverType::Ice},
        RandomBubbleTileInfo{RandomBubbleType::Random1, CoverType::Cloud},
        RandomBubbleTileInfo{RandomBubbleType::Random10}, std::monostate{}};
    EXPECT_EQ(level.Tiles[0].Tiles, top);
    EXPECT_EQ(level.Tiles[1].Tiles[3], TileInfo(BlockerTileInfo{BlockerBubbleType::StickyBubble}));
    EXPECT_EQ(level.Tiles[2].Tiles[1], TileInfo(BoosterTileInfo{BoosterBubbleType::HorizontalBomb}));
}

TEST(LevelText, WritesWhatItReads) {
    EXPECT_EQ(LevelText::Write(LevelText::Parse(Sample, "sample")), Sample);
}

TEST(LevelText, NamesTheFileAndLineOfAMistake) {
    const std::pair<std::string_view, std::string_view> cases[]{
        {"# note\n\nbubles: 3", "x.txt:3: unknown field \"bubles:\""},
        {"bubbles: 3x", "x.txt:1: \"3x\" is not a number above 0"},
        {"bubbles: 3\nbubbles: 4", "x.txt:2: \"bubbles:\" is repeated"},
        {"stars: 1 2", "x.txt:1: this field takes 3 value(s), not 2"},
        {"stars: 1 3 2", "x.txt:1: the star scores must rise"},
        {"colors: red teal", "x.txt:1: unknown colour \"teal\""},
        {"colors: red\ngoal: 4 random2", "x.txt:2: the colours above are too few for \"random2\""},
        {"boosters: laser", "x.txt:1: unknown booster \"laser\""},
        {"board:\nR R R\nR R R", "x.txt:3: this row needs 2 slots, not 3"},
        {"board:\nR s*", "x.txt:2: unknown symbol \"s*\""},
        {"bubbles: 9\nboard:", "x.txt:2: the board has no rows"},
        {"bubbles: 9\nboard:\nR", "x.txt:3: \"stars:\" is missing"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { LevelText::Parse(text, "x.txt"); },
            testing::ThrowsMessage<LevelFormatError>(testing::StrEq(std::string(message))));
    }
}

} // namespace
} // namespace Orvak::Tessarin
