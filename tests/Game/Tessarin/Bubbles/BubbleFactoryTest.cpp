#include "Game/Tessarin/Bubbles/BubbleFactory.h"

#include "Game/Tessarin/Bot/ShotPaths.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "support/RoundFixture.h"

#include <fmt/format.h>
#include <set>

#include <gmock/gmock.h>

namespace Orvak::Tessarin {
namespace {

using enum ColorBubbleType;
using testing::UnorderedElementsAre;
using BubbleFactoryTest = Testing::RoundFixture;

TEST_F(BubbleFactoryTest, TheDeckFollowsTheBoardUnlessAColourIsAGoal) {
    Start("B B . . G", "9 fish");
    EXPECT_THAT(Field().Factory().ShootingDeck().Cards(), UnorderedElementsAre(Blue, Blue, Blue, Green, Green, Green));
    Load("B");
    FireAt({1, 0});
    // The launcher refills while the match is still popping: the blues on their way out no longer count.
    for (int frame = 0; frame < 100 && Deck().Orb().FillLevel() == 0; ++frame) Round().Wait(0.02f);
    ASSERT_EQ(BoardText(), "B B . . G / B");
    EXPECT_THAT(Field().Factory().ShootingDeck().Cards(), UnorderedElementsAre(Green, Green, Green));

    Start("B B . . G / . . . Y", "9 yellow");
    Play("circleBomb", {1, 4});
    EXPECT_THAT(Field().Factory().ShootingDeck().Cards(), testing::Contains(Yellow).Times(3));
}

TEST_F(BubbleFactoryTest, AVoidThatTakesTheLastColourKeepsItInTheDeck) {
    Start("G v B B", "9 fish");
    Play("B", {1, 3});
    ASSERT_EQ(BoardText(), "G B");
    EXPECT_THAT(Field().Factory().ShootingDeck().Cards(), UnorderedElementsAre(Blue, Blue, Blue, Green, Green, Green));
}

/// A shot from the launcher whose waves take the last bubbles of a colour off the board.
struct LastOfAColour {
    const char* way;
    const char* board;
    /// Any colour will do when there is none.
    std::optional<ColorBubbleType> shot;
    /// Where the shot lands.
    Slot slot;
    /// Degrees from the right, for a shot off a wall; by default the surest way to the slot.
    std::optional<float> angle = {};
};

void PrintTo(const LastOfAColour& given, std::ostream* out) {
    *out << given.way;
}

class TheNextBubbleTest : public Testing::RoundFixture, public testing::WithParamInterface<LastOfAColour> {
protected:
    std::set<std::string_view> ColorsOnBoard() const {
        std::set<std::string_view> colors;
        for (Bubble* bubble : Field().Board().Grid().Bubbles()) {
            if (const auto* colored = As<ColorBubble>(bubble)) colors.insert(NameOf(colored->Type()));
        }
        return colors;
    }

    std::set<std::string_view> ColorsInDeck() const {
        std::set<std::string_view> colors;
        for (const ColorBubbleType color : Field().Factory().ShootingDeck().Cards()) colors.insert(NameOf(color));
        return colors;
    }

    /// Brings a bubble of that colour into the launcher, if one of its two has it.
    bool Ready(std::optional<ColorBubbleType> color) {
        const auto current = [&] { return As<ColorBubble>(Deck().CurrentBubble())->Type(); };
        if (!color || current() == *color) return true;
        if (Deck().SecondaryBubble()->Type() != *color) return false;
        Deck().SwapBubbles();
        Round().Settle();
        return current() == *color;
    }
};

// The launcher deals the next bubble while a long shot is still in flight, or while its waves are still on their
// way. The last pop of a wave frees what hangs loose, which falls only then.
TEST_P(TheNextBubbleTest, IsOfAColourThatIsStillOnTheBoard) {
    const LastOfAColour& given = GetParam();
    int trials = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Start(MakeLevel(given.board, "9 fish"), seed);
        if (!Ready(given.shot)) continue;
        ++trials;
        const ColorBubble* next = Deck().SecondaryBubble();
        if (given.angle) {
            ASSERT_EQ(PredictLanding(Field(), *given.angle), given.slot);
            Round().Shoot(*given.angle);
        } else {
            FireAt(given.slot);
        }
        for (int frame = 0; frame < 100 && Deck().SecondaryBubble() == next; ++frame) Round().Wait(0.02f);
        const auto dealtFrom = ColorsInDeck();
        Round().Settle();
        SCOPED_TRACE(fmt::format("seed {}, board {}", seed, BoardText()));
        const auto colors = ColorsOnBoard();
        ASSERT_FALSE(colors.empty());
        EXPECT_THAT(colors, testing::Contains(NameOf(Deck().SecondaryBubble()->Type())));
        // Nor was a colour that stays left out.
        EXPECT_EQ(dealtFrom, colors);
    }
    EXPECT_GE(trials, 10);
}

INSTANTIATE_TEST_SUITE_P(Ways, TheNextBubbleTest,
    testing::Values(LastOfAColour{"a match pops the last blue", "B B . . G", Blue, {1, 0}},
        LastOfAColour{"a match drops the last yellow", ". . . R R . . . . G / . . . Y", Red, {0, 2}},
        LastOfAColour{"a match pops the last yellow and drops the last red", "Y Y . . G / . R", Yellow, {1, 0}},
        LastOfAColour{"a bomb's blast frees the last yellow", "G G G . b G . . . G / . . . . . G / . . . . . Y",
            std::nullopt, {1, 3}},
        LastOfAColour{"a stone that a match breaks held the last yellow", "B B s . G / . . Y", Blue, {1, 0}},
        LastOfAColour{"a chain of bombs reaches the last yellow", "G . . . . b b b b Y", std::nullopt, {1, 4}},
        LastOfAColour{
            "a sticky bubble keeps the red that hangs on it", ". . Y Y . . . . . G / . . g R", Yellow, {0, 1}},
        LastOfAColour{"a void takes up the last blue", "G v B B B B B", Blue, {1, 6}},
        LastOfAColour{"a shot off the right wall pops three reds and drops the last two yellows",
            ". R R G G G G G G G / Y / Y", Red, {1, 1}, 31.7f},
        LastOfAColour{"a shot off the left wall pops the reds and drops the last yellow",
            "G G G G G . R R G G / . . . . . Y", Red, {1, 7}, 151.7f},
        LastOfAColour{"a shot beside its match and a bomb, whose blast frees the last yellow",
            "B B B G b B . B B B / . . G . . Y", Green, {1, 3}},
        LastOfAColour{"a shot off the left wall sets off a bomb, whose blast frees the last yellow",
            "G G G G G . G b G G / . . . . . Y", std::nullopt, {1, 7}, 151.7f},
        // Blasts that a shot sets off, and what they free, after a long flight past a deep column.
        LastOfAColour{"a long shot beside its match and a bomb, whose blast frees the last yellow",
            "B B B G b B . B B B / B . G . . Y / B / B / B / B / B / B / B", Green, {1, 3}},
        LastOfAColour{"a colour bomb takes the greens that held the last yellow",
            "B B B G . . . . c G / B . . Y / B / B / B / B / B / B / B", Green, {1, 7}},
        LastOfAColour{"a blast breaks the stone that held the last yellow",
            "B B B B B . s G b B / B . . . . Y / B / B / B / B / B / B / B", std::nullopt, {1, 8}},
        LastOfAColour{"a sticky bubble keeps the yellow that a blast frees",
            "B B B B B . . B b B / B . . . . Y g / B / B / B / B / B / B / B", std::nullopt, {1, 8}},
        LastOfAColour{"a horizontal bomb sweeps the row that held the last yellow",
            "B B B B B B B B B B / B . . . . B B B h / B . . . . Y / B / B / B / B / B / B", std::nullopt, {2, 9}}),
    [](const auto& info) {
        std::string name = info.param.way;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

TEST_F(BubbleFactoryTest, AnEmptyBoardDealsTheLevelsColours) {
    Start("B B / G", "9 fish");
    Play("B", {1, 1});
    EXPECT_THAT(Field().Factory().ShootingDeck().Cards(), testing::ElementsAre(Red));
}

TEST_F(BubbleFactoryTest, RandomSlotsTakeTheSharedColoursInTurn) {
    Start("R");
    Field().ClearLevel();
    std::vector colors{Pink, White, Green};
    Field().BuildLevel(MakeLevel("1 2 3 5*"), colors);
    EXPECT_EQ(BoardText(), "P W G W*");
}

} // namespace
} // namespace Orvak::Tessarin
