#include "Game/Tessarin/Bubbles/BubbleFactory.h"

#include "support/RoundFixture.h"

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
