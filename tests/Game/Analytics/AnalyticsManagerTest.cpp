/*
 * Checks the fields of two analytics events against state set up just before they are logged. Each
 * test prepares balances or a round, logs, and reads the recorded event back by name. The number
 * of fields is checked as well, so that adding or losing a field shows up even where its value is
 * not compared.
 */
#include "Game/Analytics/AnalyticsManager.h"

#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Round/GameState.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Velmora::AnalyticsManager {
namespace {

using GameAnalytics = Testing::SignedInFixture;

TEST_F(GameAnalytics, AShopActionCarriesTheBalancesOfThatMoment) {
    Store("users/{uid}/games/{game}/account/bank/hardCurrency", 7);
    GameDataControl::Instance().SetNumCoins(120);
    GameDataControl::Instance().SetSkillTier(SkillType::SaveMe, 2);

    LogShopAction({.GemsSpent = 5, .BundleName = "starter", .Boosters = 3});

    const Dynamic event = Events("shop_action").at(0);
    EXPECT_EQ(event.Size(), 18u);
    const DynamicMap expected{{"balance_gems", 7}, {"balance_coins", 120}, {"skill_saveme_lvl", 2}, {"gems_spent", 5},
        {"bundle_name", "starter"}, {"super_aim_purchased", 3}, {"circle_bomb_purchased", 3}};
    for (const auto& [name, value] : expected) EXPECT_EQ(event[name], value) << name;
}

TEST_F(GameAnalytics, TheGiftAdRepeatsTheLevelReportWithTheRoundsAndItsCoins) {
    Tessarin::GameState state;
    state.givenBubblesNumber = 20;
    state.UsedBubbles = 23;
    state.timeInForeground = 1.5f;

    LogLevelComplete(state);
    LogLevelCompleteAdWatched(state, 40);

    DynamicMap report = Events("level_complete").at(0).AsMap().Clone();
    EXPECT_EQ(report.Size(), 21u);
    EXPECT_EQ(report["duration_secs"], 1.5);
    // 23 bubbles used of 20 given makes 3 extra.
    EXPECT_EQ(report["out_of_bubbles_plus5_used"], 3);
    // The copy is extended by the two fields that set the later event apart; everything else has
    // to be equal.
    report.Merge({{"total_rounds_played", 0}, {"coins_earned_lvl_end_ad_watched", 40}});
    EXPECT_EQ(Events("level_complete_ad_watched").at(0), Dynamic(report));
}

} // namespace
} // namespace Orvak::Velmora::AnalyticsManager
