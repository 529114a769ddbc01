/*
 * Checks the counters a round keeps: boosters used and bought, bubbles beyond the level's own, and
 * things collected. Collected things reach the state through raised events rather than calls, so
 * the state must exist before they are raised. A reset clears the counts and gives the round a new
 * id.
 */
#include "Game/Tessarin/Round/GameState.h"

#include "support/RunFixture.h"

#include <cctype>

namespace Orvak::Tessarin {
namespace {

using GameStateTest = Testing::RunFixture;

TEST_F(GameStateTest, EachBoosterIdCountsUnderItsOwnName) {
    GameState state;
    // Each known id gets a different count, so a counter wired to the wrong name shows up. `bomb`
    // has no counter; its presses must leave the others alone and read back as 0.
    const std::pair<std::string_view, int> presses[]{
        {"superAim", 1}, {"rainbowBubble", 2}, {"horizontalBomb", 3}, {"circleBomb", 4}, {"bomb", 5}};
    for (const auto& [type, times] : presses) {
        for (int i = 0; i < times; ++i) {
            state.IncrementUsedBoosterAmount(type);
            state.IncrementPurchasedBoosterAmount(type);
        }
    }

    const std::array used{state.usedSuperAimBoosters, state.usedRainbowBubbleBoosters, state.usedHorizontalBombBoosters,
        state.usedCircleBombBoosters};
    const std::array bought{state.purchasedSuperAimBoosters, state.purchasedRainbowBubbleBoosters,
        state.purchasedHorizontalBombBoosters, state.purchasedCircleBombBoosters};
    EXPECT_EQ(used, (std::array{1, 2, 3, 4}));
    EXPECT_EQ(bought, (std::array{1, 2, 3, 4}));
    EXPECT_EQ(state.GetUsedBoosterAmount("circleBomb"), 4);
    EXPECT_EQ(state.GetUsedBoosterAmount("bomb"), 0);
}

TEST_F(GameStateTest, ExtraBubblesAreThoseShotBeyondTheLevelsOwn) {
    GameState state;
    state.givenBubblesNumber = 20;
    state.purchasedPlus5BubblesBundles = 3;
    state.UsedBubbles = 35;
    // 35 shot from 20 given leaves none rather than -15. The 15 beyond the level's own come from
    // the extra bubbles, and three bundles of five are also 15.
    EXPECT_EQ(state.getNotUsedBubblesNumber(), 0);
    EXPECT_EQ(state.getUsedPlus5BubblesNumber(), 15);
    EXPECT_EQ(state.purchasedPlus5Bubbles(), 15);

    state.UsedBubbles = 12;
    // 20 - 12 = 8 are left, and no extra bubble has been touched even though bundles were bought.
    EXPECT_EQ(state.getNotUsedBubblesNumber(), 8);
    EXPECT_EQ(state.getUsedPlus5BubblesNumber(), 0);
}

TEST_F(GameStateTest, AResetBeginsANewRoundWithNothingCollected) {
    GameState state;
    EventManager::RaiseEvent(BubblesCollectedEvent{ColorBubbleType::Red, 4});
    // Carries a kind but no amount, and counts as one.
    EventManager::RaiseEvent(CollectablesCollectedEvent{CollectableBubbleType::Fish});
    EventManager::RaiseEvent(LeavesCollectedEvent{2});
    EXPECT_EQ(state.ExplodedBubbles[ColorBubbleType::Red], 4);
    EXPECT_EQ(state.CollectedCollectables[CollectableBubbleType::Fish], 1);
    EXPECT_EQ(state.CollectedLeaves, 2);

    // A copy, because Reset replaces the id in the state.
    const std::string firstRound = state.RoundId;
    state.Score = 300;
    state.lvlResult = "pass";
    state.Reset();

    EXPECT_NE(state.RoundId, firstRound);
    for (const std::string& id : {firstRound, state.RoundId}) {
        EXPECT_EQ(id.size(), 32);
        // The character is taken as unsigned because isxdigit is undefined for negative values
        // other than EOF.
        EXPECT_TRUE(std::ranges::all_of(id, [](unsigned char digit) { return std::isxdigit(digit) != 0; })) << id;
    }
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.lvlResult, "");
    EXPECT_EQ(state.CollectedLeaves, 0);
    for (const ColorBubbleType color : AllOf<ColorBubbleType>()) EXPECT_EQ(state.ExplodedBubbles[color], 0);
    EXPECT_EQ(state.CollectedCollectables[CollectableBubbleType::Fish], 0);
}

} // namespace
} // namespace Orvak::Tessarin
