/*
 * Plays through the ways in which ads reach the player: interstitials at the close of a popup, the
 * gift after a won level, and the offer to win back missed tickets by an ad or a survey. The tests
 * drive the game with short scripts of taps and waits, set remote values and stored data to choose
 * a path, and then read coins, tickets or recorded events. Remote values and settings are put in
 * place before the step that depends on them.
 */
#include "Game/Ads/AdRewards.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Ads/InterstitialAdTrigger.h"
#include "Game/Tessarin/Round/GameState.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Platform/AdMediation.h"
#include "Platform/Services.h"
#include "support/HomeFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Velmora {
namespace {

class AdsTest : public Testing::HomeFixture {
protected:
    /// Ends a relax round in which 4 of 7 tickets were missed.
    void MissTickets() {
        Play("level 0");
        Tessarin::Playfield& field = Tessarin::GameScreen::Current()->Field();
        // 7 spawned and 3 earned leave the 4 that the offer speaks of, and the popup opened below
        // shows them as 3/7.
        field.State().ticketsSpawned = 7;
        field.State().ticketEarned = 3;
        field.Host().OpenPopupAfterOutOfBubbles();
        Play(R"(until "3/7")");
    }

    /// From the missed tickets' offer, through a survey whose three questions are all answered.
    void AnswerTheSurvey() {
        Play("tap \"Yes\"\n until \"Win back 4 tickets\"\n wait 1\n tap \"Start\"");
        for (const char* question : {"Question 1 of 3", "Question 2 of 3", "Question 3 of 3"})
            Play(fmt::format("until \"{}\"\n wait 1\n tap \"Yes\"", question));
    }
};

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowly) {
    std::vector<DateTime> failures;
    const auto counting = Platform::Current().ads.Rewarded().LoadFailed.Connect(
        [&](const Platform::AdError&) { failures.push_back(Clock::UtcNow()); });
    // Both failures are switched on before the ad is asked for, so that the display and the loads
    // that follow it fail.
    Play("wait 1\n db set device:ads/failLoad true\n db set device:ads/failDisplay true");
    AdsManager::Instance().ShowRewardedAd("test");
    Play("wait 200");

    std::vector<long> gaps;
    for (std::size_t i = 1; i < failures.size(); ++i)
        gaps.push_back(std::lround(TotalSeconds(failures[i] - failures[i - 1])));
    // The wait doubles up to 64 seconds and stays there. These seven gaps add up to 190 seconds,
    // and an eighth would end at 254, well after the 200 that are played.
    EXPECT_THAT(gaps, testing::ElementsAre(2, 4, 8, 16, 32, 64, 64));
}

TEST_F(AdsTest, AnyAdRestartsTheInterstitialCooldown) {
    const auto showsInterstitialAfter = [this](int seconds) {
        // Rewarded ads count as impressions too, so the answer comes from the growth of the count
        // and not from its size.
        const std::size_t before = Events("ad_impression").size();
        Play("skip " + std::to_string(seconds));
        InterstitialAdTrigger::TrackCloseButtonOnEndGamePopupClicked();
        Play("wait 1");
        return Events("ad_impression").size() > before;
    };
    EXPECT_FALSE(showsInterstitialAfter(1000)) << "the first cooldown starts now";
    EXPECT_FALSE(showsInterstitialAfter(290));
    AdsManager::Instance().ShowRewardedAd("test");
    Play(R"(tap "Close ad")");
    // The rewarded ad set the clock back: without that, 290 + 200 seconds would be more than
    // enough. Counted from the ad, 200 is too soon and about 300 will do.
    EXPECT_FALSE(showsInterstitialAfter(200));
    EXPECT_TRUE(showsInterstitialAfter(100));
}

TEST_F(AdsTest, ARemoteCooldownOfZeroAllowsOneAtEveryCloseUnlessThePlayerMayBlockThem) {
    SetRemote("velmora_interstitial_cooldown", 0);
    const auto closeShowsInterstitial = [this] {
        const std::size_t before = Events("ad_impression").size();
        InterstitialAdTrigger::TrackCloseButtonOnEndGamePopupClicked();
        Play("wait 1");
        // Without an ad there is no close button to tap. Where one did come up, it is closed so
        // that the next call starts from a free screen.
        if (Events("ad_impression").size() == before) return false;
        Play(R"(tap "Close ad")");
        return true;
    };
    EXPECT_TRUE(closeShowsInterstitial());
    EXPECT_TRUE(closeShowsInterstitial());

    Play("db set users/{uid}/profile/abilities/blockInterstitialAds true\n wait 0.1");
    EXPECT_FALSE(closeShowsInterstitial());
    // The ability blocks interstitials, while an ad the player asks for still comes up.
    AdsManager::Instance().ShowRewardedAd("test");
    Play(R"(until "Close ad")");
}

TEST_F(AdsTest, TheGiftPaysOnlyForAnAdWatchedToItsEnd) {
    Play("level 901\n shoot 90\n until #WinPopup 20");
    const int coins = Save().NumCoins();
    // Closing the ad early pays nothing and leaves the gift unopened, so the same gift can be
    // tapped again below.
    Play("tap #Gift\n tap \"Close ad\"\n wait 2\n absent #OpenedGift");
    EXPECT_EQ(Save().NumCoins(), coins);

    Play("tap #Gift\n until \"Collect reward\"\n tap \"Collect reward\"\n until #OpenedGift");
    const int gift = Save().NumCoins() - coins;
    EXPECT_GE(gift, AdRewards::EndGameGiftReward::MinCoins);
    Play("expect \"+" + std::to_string(gift) + "\"");
}

TEST_F(AdsTest, MissedTicketsAreCollectedForAnAdWhereNoSurveyIsOffered) {
    // Without this setting the offer leads to the survey, as the tests below show.
    Play("db set games/{game}/settings/ridaConfig/hasRida false\n wait 1");
    MissTickets();
    Play("tap \"Yes\"\n until \"Collect reward\"\n tap \"Collect reward\"\n until \"7/7\"\n expect \"Retry\"\n wait 1");
    EXPECT_EQ(Sdk().Tickets(), 7);
}

TEST_F(AdsTest, MissedTicketsAreWonBackByASurvey) {
    MissTickets();
    AnswerTheSurvey();
    Play("until \"Tickets won back!\"\n wait 1\n tap \"Done\"\n until \"7/7\"\n expect \"Retry\"\n wait 1");
    EXPECT_EQ(Sdk().Tickets(), 7);
}

/// The verdict may come once the player has left the round; its tickets still count, and no other round's do.
TEST_F(AdsTest, ASurveysVerdictAfterTheRoundWasLeftStillPays) {
    MissTickets();
    AnswerTheSurvey();
    // The reply to the finished survey is held back while the player closes the page and starts a
    // new round; it is released only then.
    Play("net hold /rida/complete\n until #RidaFinishPage\n wait 1\n tap #RidaClose\n gone #WizardBackground 2");
    Play("tap \"Retry\"\n wait 1\n net release\n wait 2");
    EXPECT_EQ(Sdk().Tickets(), 7);
    EXPECT_EQ(Tessarin::GameScreen::Current()->Field().State().ticketEarned, 0);
}

TEST_F(AdsTest, TheOfferOfMissedTicketsRunsOut) {
    SetRemote("velmora_missed_tickets_timeout", -5);
    MissTickets();
    // The offer still stands after 9.5 seconds and has given way to "Retry" one second later.
    Play("wait 9.5\n expect \"Yes\"\n wait 1\n expect \"Retry\"");
}

} // namespace
} // namespace Orvak::Velmora
