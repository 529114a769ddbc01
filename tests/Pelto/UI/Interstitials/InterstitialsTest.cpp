/*
 * Exercises the full-screen announcements of the sample host: cash-out, boost purchase, finishing
 * a duel and won avatar items. They are opened through the SDK or the interstitials service,
 * operated by script, and judged by what is on screen, by the share card they request and by the
 * callbacks they answer. Much of it concerns order: what follows a closing, what happens when one
 * replaces another, and what a late network reply may still do.
 */
#include "Pelto/Core/SupportUtility.h"
#include "Pelto/Shop/ShopService.h"
#include "Pelto/UI/Interstitials/AvatarWonInterstitial.h"
#include "Pelto/UI/Screenshot/ScreenshotController.h"
#include "support/SampleHostFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Testing {
namespace {

using namespace Pelto;
using testing::ElementsAre;

class InterstitialsTest : public SampleHostFixture {
protected:
    void CashOut() {
        Interstitials().PrizeClaimed(12500);
        Play("wait 1\nexpect \"12,500 sats!\"");
    }

    void Boost(DeliverProductBoostData boost = {.amount = 250, .id = "b1"}) {
        Sdk().BoostPurchaseMade("e1", boost);
        Play("wait 1");
    }

    // Runs the script and returns the card it asked to share. The subscription has to exist before
    // the script starts, or the request would be missed. Without a request the card stays empty,
    // and with several the last one wins. The request must carry an image card, the first
    // alternative.
    UI::ImageScreenshotMetadata CardSharedBy(std::string_view script) {
        UI::ImageScreenshotMetadata card;
        SubscriptionGroup group;
        Sdk()
            .ResolveScreenshotController()
            .CaptureScreenshotTrigger()
            .Subscribe([&](const UI::ScreenshotController::Request& request) { card = std::get<0>(request.second); })
            .AddTo(group);
        Play(script);
        return card;
    }
};

TEST_F(InterstitialsTest, ClosingTheCashOutAsksTheSurveyOnceAndThenForAReview) {
    // The survey is written into the boot configuration, so the host is restarted to pick it up.
    Play(
        R"(db set ledger:bootup/gameBootupConfig/gameSurvey {"surveyId":"s","enableSurvey":true,"endDateUtc":1999999999000}
            restart
            wait 3)");
    CashOut();
    // The first closing leads to the survey and not to the review. Since the survey is asked once,
    // the second closing goes on to the review.
    Play("back\nuntil \"Take on enigma?\"\nabsent \"Rate 5 stars\"\nback\nwait 0.5");
    CashOut();
    Play("tap #Close\nuntil \"Rate 5 stars\"");
}

TEST_F(InterstitialsTest, OneThatIsReplacedSkipsItsClosingAction) {
    CashOut();
    Play("back");
    // The duel prompt comes while the cash-out is still closing, so the review request that would
    // have followed is dropped.
    Sdk().RequestFinishDuel({});
    Play("wait 1\nabsent #ShareInterstitial\nabsent \"Rate 5 stars\"\nback\nwait 1\nabsent #FinishDuelInterstitial");
    // False means there was nothing left to go back from.
    EXPECT_FALSE(Interstitials().RequestNavigateBack());
}

TEST_F(InterstitialsTest, TheCashOutCardNamesTheAmountAndLinksToTheGame) {
    CashOut();
    const auto card = CardSharedBy("tap \"Share\"");
    EXPECT_EQ(card.Title, "I cashed out 12,500 sats from Pelto Sample Host!");
    EXPECT_THAT(card.ShareMessage, testing::HasSubstr("https://"));
    EXPECT_EQ(Events("social_share").at(0)["placement"], "cashed_out");
}

TEST_F(InterstitialsTest, TheCardSharesThePlayersInvitationWhileReferralsAreAllowed) {
    Play("db set ledger:players/{uid}/referralCode \"ADA2030X\"");
    CashOut();
    EXPECT_THAT(CardSharedBy("tap \"Share\"").ShareMessage,
        testing::HasSubstr("https://invite.orvak.example/velmora?referralCode=ADA2030X&gameId=velmora"));
    // Both the share sheet and the interstitial have to go before the second cash-out, which is to
    // build its card under the new setting.
    Play("tap #SandboxDismiss");
    Interstitials().ClearCurrentInterstitial();

    // The remote setting is stored as the string "false", not as a JSON boolean.
    Play(R"(db set device:remoteConfig/active/allow_referrals "false")");
    CashOut();
    const std::string message = CardSharedBy("tap \"Share\"").ShareMessage;
    EXPECT_THAT(message, testing::HasSubstr(SupportUtility::DownloadUrl()));
    EXPECT_THAT(message, testing::Not(testing::HasSubstr("referralCode")));
}

TEST_F(InterstitialsTest, ANamedBoosterCanShareTheLargestJackpot) {
    // The larger of the two jackpots, 4000, must be named though it comes second, and an amount of
    // 1 needs the singular "sat".
    Boost({.amount = 1, .id = "b1", .jackpots = {{.amount = 900}, {.amount = 4000}}});
    Play("net reply /event/e1/boost/b1/anonymous 200 {}\ntap \"Yes, show my name\"\nuntil \"View boosts\"\nwait 0.6");
    const auto card = CardSharedBy("tap \"Share\"");
    EXPECT_EQ(card.Title, "I boosted the Pelto Sample Host jackpot by 1 sat!");
    EXPECT_EQ(card.Subtitle, "The top prize is now 4,000 sats.");
}

TEST_F(InterstitialsTest, TheBoostClosesUnlessAYesIsAnsweredWithExactly200) {
    // Staying anonymous closes the boost even on a 200, and a yes closes it on a 202. Only a yes
    // answered with 200 keeps it open to offer sharing.
    for (const std::string answer : {"200 {}\ntap \"Stay anonymous\"", "202 {}\ntap \"Yes, show my name\""}) {
        Boost();
        Play("net reply /anonymous " + answer + "\nwait 1\nabsent #PurchaseInterstitial");
    }
}

TEST_F(InterstitialsTest, ARefusedChoiceLeavesTheBoostOpenUntilThePlayerClosesIt) {
    Boost();
    // After the failed request neither choice closes the interstitial, and no view of the boosts
    // is offered; the back command still works.
    Play(R"(allow "Status code: 500"
            net reply /anonymous 500 {}
            tap "Yes, show my name"
            wait 1
            expect #PurchaseInterstitial
            absent "View boosts"
            tap "Stay anonymous"
            wait 1
            expect #PurchaseInterstitial
            back
            wait 1
            absent #PurchaseInterstitial)");
}

TEST_F(InterstitialsTest, NoBoostIsAnnouncedOnceTheJackpotIsAtItsMaximum) {
    Play("db set events/velmora-2030-01-15/draw/settings/iAPJackpotMaxReached true\nwait 0.1");
    Boost();
    Play("absent #PurchaseInterstitial");
}

TEST_F(InterstitialsTest, ARequestThatOutlivesItsInterstitialLeavesTheNextOneAlone) {
    Boost();
    // The hold comes first, so the request is still pending when the boost is closed. Its reply is
    // released once the duel prompt is open, and must not close that prompt.
    Play("net hold /anonymous\nnet reply /anonymous 200 {}\ntap \"Stay anonymous\"\nback\nwait 0.5");
    Sdk().RequestFinishDuel({});
    Play("net release\nwait 1\nexpect #FinishDuelInterstitial\nback\nwait 1\nabsent #FinishDuelInterstitial");
}

TEST_F(InterstitialsTest, FinishingADuelIsAnsweredOnceAndOnlyByItsButtons) {
    std::vector<bool> answers;
    // The empty string stands for leaving with the back command instead of a button.
    for (const std::string button : {"Finish duel", "Keep playing", ""}) {
        Sdk().RequestFinishDuel([&](bool confirmed) { answers.push_back(confirmed); });
        Play("wait 0.5");
        if (button.empty()) {
            Play("back");
        } else {
            // The position is kept because the button may be gone by the second tap. Both taps
            // land on the same spot, yet may produce only one answer.
            const Vec2 point = Drive::Target{.text = button}.FindAll().at(0).screenRect.Center();
            Driver().Tap(point);
            Driver().Tap(point);
        }
        Play("wait 0.5\nabsent #FinishDuelInterstitial");
    }
    // Three rounds give two answers: going back closes the prompt without calling the handler.
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(InterstitialsTest, WinningsAreListedByKindThenRarityThenAge) {
    // With no items won, nothing is opened, so there is nothing to go back from.
    Interstitials().AvatarItemsWon({}, {}, {}, true);
    EXPECT_FALSE(Interstitials().RequestNavigateBack());

    // The body leads although it is common, because kind counts first. Among the screens the rare
    // ones come first, with "new" (2) before "old" (1); "plain" is last despite having the highest
    // number, 9.
    const UI::Interstitials::InterstitialAvatarWonController won(Interstitials(), {{{"body", "common"}}},
        {{{"old", "rare", 1}}, {{"plain", "common", 9}}, {{"new", "rare", 2}}}, {}, false);
    std::vector<std::string> ids;
    for (const auto& item : won.WonItemControllers()) ids.push_back(item->Metadata().id);
    EXPECT_THAT(ids, ElementsAre("body", "new", "old", "plain"));
    EXPECT_EQ(won.WinningDescription(), "You won 4 new items!");
}

} // namespace

} // namespace Orvak::Testing
