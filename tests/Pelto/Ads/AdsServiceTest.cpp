/*
 * Checks that ad revenue adds up across reports and logs a milestone only within its time limit,
 * and that rewarded ads get an answer with or without a plugin.
 */
#include "Pelto/Ads/AdsService.h"

#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto {
namespace {

class AdsServiceTest : public Testing::SignedInFixture {};

// Answers inside the call itself, so a reward is known as soon as the show call returns. It keeps
// the user id so that a test can see whether the service took the plugin into use.
struct FakePlugin final : IAdsPlugin {
    std::string userId;

    void ShowInterstitialAd(InterstitialAdCallback callback) override { callback(); }
    void ShowRewardedAd(const std::string& placement, RewardedAdCallback callback) override {
        callback(placement, true);
    }
    [[nodiscard]] bool IsRewardedAdReady() const override { return true; }
    void SetUserId(const std::string& id) override { userId = id; }
    void ShowAdMediationsDebugger() override {}
};

TEST_F(AdsServiceTest, AMilestoneIsLoggedWhenItIsReachedInTime) {
    constexpr std::array<CumulativeAdRevenueThreshold, 2> thresholds{{{"early", 60, 0.5}, {"late", 60, 1}}};
    for (int payment = 0; payment < 3; ++payment) {
        Sdk().AdsService().ReportAdRevenue(0.25, thresholds);
        Advance(0.1);
        // The sum runs 0.25, 0.5, 0.75: the second payment reaches the 0.5 of "early", and the
        // third must not log it again.
        EXPECT_EQ(Events("early").size(), payment >= 1 ? 1U : 0U);
    }
    Runtime::Current().Skip(std::chrono::minutes(61));
    // Brings the sum to 1.25, past the 1 that "late" asks for, but after its time has run out. The
    // money is still added to the stored total.
    Sdk().AdsService().ReportAdRevenue(0.5, thresholds);
    Advance(0.1);
    EXPECT_TRUE(Events("late").empty());
    EXPECT_EQ(Stored("users/{uid}/games/{game}/account/bank/cumulativeAdRevenue"), Dynamic(1.25));
}

TEST_F(AdsServiceTest, AnswersNoWithoutAPluginAndKeepsTheFirstThatItGets) {
    AdsService& ads = Sdk().AdsService();
    std::vector<bool> rewards;
    const auto show = [&] {
        ads.ShowRewardedAd("shop", [&](const std::string&, bool paid) { rewards.push_back(paid); });
    };
    const auto first = std::make_shared<FakePlugin>();
    const auto second = std::make_shared<FakePlugin>();
    // With no plugin set the callback still runs, with false, so a caller is not left waiting.
    show();
    ads.SetAdsPlugin(first);
    ads.SetAdsPlugin(second);
    show();
    EXPECT_THAT(rewards, testing::ElementsAre(false, true));
    EXPECT_EQ(first->userId, UserId());
    EXPECT_EQ(second->userId, "");
    EXPECT_EQ(Reports().size(), 2U);
}

} // namespace
} // namespace Orvak::Pelto
