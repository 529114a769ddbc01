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
    Play("B", {1, 0});
    // The deck is brought up to date when the next wave begins.
    Field().Factory().PostLevelInitialize(Field().Board().Grid());
    EXPECT_THAT(Field().Factory().ShootingDeck().Cards(), UnorderedElementsAre(Green, Green, Green));

    Start("B B . . G / . . . Y", "9 yellow");
    Play("circleBomb", {1, 4});
    EXPECT_THAT(Field().Factory().ShootingDeck().Cards(), testing::Contains(Yellow).Times(3));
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
