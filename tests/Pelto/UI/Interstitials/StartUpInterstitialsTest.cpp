/*
 * Restarts a sandboxed host app and checks which interstitial, if any, greets the player once the
 * home screen is up. Helpers first put the conditions in place, in the device's store, the ledger,
 * the backend or the SDK's services, and Relaunch then names what it finds. The tests go on to
 * press buttons through drive scripts and read the analytics events or opened links that follow.
 * What a launch shows depends on the launches before it in the same test, so the order of the
 * calls matters.
 */
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Iap/IapService.h"
#include "Sandbox/Backend/Features/Rewards.h"
#include "support/SampleHostFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Testing {
namespace {

class StartUpInterstitialsTest : public SampleHostFixture {
protected:
    /// Launches again, and gives the name of what greets the player; the empty text if nothing does.
    std::string Relaunch(const std::string& meanwhile = {}) {
        Play("restart\n" + meanwhile + "\nuntil #HomeScreen\nwait 2");
        // The first kind found is returned, so if two were on screen the later one in this list
        // would go unnoticed.
        for (const std::string kind : {"VipBonus", "Promo", "AvatarSpin", "Claim"}) {
            if (!Drive::Target{.path = {kind + "Interstitial"}}.FindAll().empty()) return kind;
        }
        return "";
    }

    // The expiry has to be stored before RestorePurchases, which can only restore a membership
    // that is already there.
    void BecomeMember() {
        Play("db set device:membership/expiresAt 1999999999000");
        Sdk().IapService().RestorePurchases();
    }

    /// A promotion that ends on 18 January 2030, with `changes` laid over it.
    static void Promote(const std::string& id, const DynamicMap& changes = {}) {
        const auto text = [](const char* english) { return DynamicMap{{"en", english}}; };
        // Each call writes all of these fields, so an endDateUtc or minimumHoursSinceInstall
        // changed by an earlier call returns to its default.
        DynamicMap promotion{{"enablePromotion", true}, {"promotionId", id}, {"gameId", "reefdash"},
            {"endDateUtc", 1'894'924'800'000}, {"minimumHoursSinceInstall", 0}, {"downloadUrl", "https://get.example"},
            {"titleNew", text("Try it")}, {"titleInstalled", text("Come back")},
            {"subtitleNew", text("Ends in {{timeRemaining}}")}};
        World().state.ledger.Set("bootup/gameBootupConfig/gamePromotion", promotion.Merge(changes));
    }

    // The first wait lets the inventory arrive, since it is dereferenced right after; the second
    // lets the posted avatar go through before a test restarts the app. The first body, screen and
    // palette are worn, so the player must own one of each.
    void WearAnAvatar() {
        auto& avatars = Sdk().Services().AvatarService();
        avatars.EnableListeners(true);
        Play("wait 0.1");
        const auto owned = avatars.AvatarInventory().Value();
        avatars.PostCurrentAvatar({owned->Bodies()[0], owned->Screens()[0], owned->ColorPalettes()[0]}, true);
        Play("wait 0.1");
    }

    static void Win(std::int64_t sats) {
        Sandbox::GrantReward(World().backend, Sdk().UserId(), {"draw", "Draw", sats});
    }

    /// The link that the phone is asked to open when the script runs.
    std::string LinkOpenedBy(std::string_view script) {
        // The listener writes into this local by reference, so neither may outlive the call. The
        // last link wins, and the text stays empty if none is opened.
        std::string opened;
        const Connection listening = World().phone.UrlOpened.Connect([&](const std::string& url) { opened = url; });
        Play(script);
        return opened;
    }
};

// All four are due from the start, yet each launch shows one. The prize, won before the first
// launch, keeps until the fifth: bonus, bonus again, promotion, free spin, prize.
TEST_F(StartUpInterstitialsTest, EachWaitsForThoseBeforeIt) {
    BecomeMember();
    Promote("spring");
    WearAnAvatar();
    Play("db set users/{uid}/profile/hasCashedOut/{game} true");
    Win(2100);

    EXPECT_EQ(Relaunch(), "VipBonus");
    Play("back\nwait 1\nabsent #VipBonusInterstitial");
    // Leaving with the back key does not use up the bonus; after Collect the promotion gets its
    // turn.
    EXPECT_EQ(Relaunch(), "VipBonus");
    Play("tap \"Collect\"\nwait 1\nabsent #VipBonusInterstitial");

    EXPECT_EQ(Relaunch(), "Promo");
    // The promotion was neither answered nor closed, but having been shown is enough to keep it
    // from coming up again.
    EXPECT_EQ(Relaunch(), "AvatarSpin");
    Play("tap \"Spin now\"\nuntil #AvatarSlotMachinePanel\nabsent #AvatarSpinInterstitial");

    Play("db set esports:inventories/{uid}/bank/avatarSpins 0");
    EXPECT_EQ(Relaunch(), "Claim");
    Play("expect \"You won 2,100 sats!\"");
    EXPECT_EQ(Relaunch(), "");
}

// The held boot-up reply and the 31 skipped seconds make this start-up too long for any
// interstitial. Such a launch must not mark the prize as seen, or the second one would have
// nothing to show.
TEST_F(StartUpInterstitialsTest, ASlowStartUpShowsNoneAndKeepsThePrizeForTheNext) {
    Win(1);
    EXPECT_EQ(Relaunch("net hold /bootup\nwait 0.5\nskip 31\nnet release"), "");
    EXPECT_EQ(Relaunch(), "Claim");
    Play("expect \"You won 1 sat!\"");
}

// The held reply keeps the interstitial from getting ready, yet the prize is used up: the second
// launch shows nothing either.
TEST_F(StartUpInterstitialsTest, APrizeIsMarkedSeenBeforeItsInterstitialIsReady) {
    Win(40);
    EXPECT_EQ(Relaunch("net hold /referral/generate"), "");
    EXPECT_EQ(Relaunch(), "");
}

TEST_F(StartUpInterstitialsTest, AFreeSpinIsOfferedOnlyAfterACashOut) {
    WearAnAvatar();
    EXPECT_EQ(Relaunch(), "");
}

TEST_F(StartUpInterstitialsTest, APromotionKeepsToItsDatesAndItsAudience) {
    // This end date falls on 7 January 2030, which the sandbox's clock has already passed.
    Promote("over", {{"endDateUtc", 1'894'000'000'000}});
    EXPECT_EQ(Relaunch(), "");
    Promote("veterans", {{"minimumHoursSinceInstall", 1}});
    EXPECT_EQ(Relaunch(), "");
    // The launch that withheld the promotion did not use it up, so the same id shows once the hour
    // since the install is over.
    Play("skip 3600");
    EXPECT_EQ(Relaunch(), "Promo");
    Play("expect \"Try it\"\nexpect \"Ends in 2d 10h\"");
    EXPECT_EQ(LinkOpenedBy("tap \"Download Reef Dash\"\nwait 0.5"), "https://get.example");

    // The host now finds the promoted game on the device, which hides a promotion unless
    // showIfInstalled is set. It also switches the title, the button and the link, which becomes
    // the app's id used as a URL scheme.
    Play("db set device:settings/apps {\"example.orvak.reefdash\": \"Reef Dash\"}");
    Promote("newcomers");
    EXPECT_EQ(Relaunch(), "");
    Promote("everyone", {{"showIfInstalled", true}});
    EXPECT_EQ(Relaunch(), "Promo");
    Play("expect \"Come back\"");
    EXPECT_EQ(LinkOpenedBy("tap \"Play Reef Dash\"\nwait 0.5"), "example.orvak.reefdash://open");

    // Each promotion reports one answer, its button's, however it is closed afterwards.
    Play("tap #SandboxDismiss\nwait 0.5\ntap #Close\nwait 1\nabsent #PromoInterstitial");
    const auto answer = [](int installed) {
        return Dynamic(DynamicMap{{"current_game", Sdk().GameId()}, {"cross_promo_game", "reefdash"},
            {"cross_promo_game_installed", installed}, {"allow", 1}});
    };
    // Only the two promotions that were shown and tapped report anything; the ones held back leave
    // no event.
    EXPECT_THAT(Events("cross_promo_pop_up"), testing::ElementsAre(answer(0), answer(1)));
}

TEST_F(StartUpInterstitialsTest, APromotionClosedUnansweredReportsARefusal) {
    Promote("spring");
    EXPECT_EQ(Relaunch(), "Promo");
    Play("tap #Close\nwait 1\nabsent #PromoInterstitial");
    ASSERT_EQ(Events("cross_promo_pop_up").size(), 1u);
    EXPECT_EQ(Events("cross_promo_pop_up")[0]["allow"], 0);
}

TEST_F(StartUpInterstitialsTest, APromotionLogsOnceWhetherTakenUpOrDismissed) {
    // Gives the answers of all promotions so far in the test, not just of this one, so the
    // expected text grows from call to call.
    const auto allowsAfter = [&](const std::string& id, const std::string& script) {
        Promote(id);
        EXPECT_EQ(Relaunch(), "Promo");
        Play(script + "\nwait 1\nabsent #PromoInterstitial");
        std::string allows;
        for (const Dynamic& event : Events("cross_promo_pop_up"))
            allows += std::to_string(event["allow"].IntOr()) + ' ';
        return allows;
    };
    const std::string download = "tap \"Download Reef Dash\"\nuntil #SandboxDismiss\ntap #SandboxDismiss\nwait 0.5\n";
    EXPECT_EQ(allowsAfter("taken", download + download + "tap #Close"), "1 ");
    EXPECT_EQ(allowsAfter("dismissed", "tap #Close"), "1 0 ");
    // The back key closes the promotion without an answer, so nothing is added to the "1 0 " of
    // the two before.
    EXPECT_EQ(allowsAfter("backed", "back"), "1 0 ");
    EXPECT_EQ(Events("cross_promo_pop_up").at(0)["cross_promo_game"], "reefdash");
}

TEST_F(StartUpInterstitialsTest, ThePrizeLogsADismissalOnlyFromItsCloseButton) {
    // A prize shows only once, so each round wins a new one. The actions add up over the rounds,
    // and the first stays empty because the back key logs nothing.
    const auto actionsAfter = [&](const std::string& script) {
        Win(40);
        EXPECT_EQ(Relaunch(), "Claim");
        Play("absent \"Share\"\n" + script + "\nwait 1\nabsent #ClaimInterstitial");
        std::string actions;
        for (const Dynamic& event : Events("claim_sats_interstitial")) actions += event["action"].StringOr() + ' ';
        return actions;
    };
    EXPECT_EQ(actionsAfter("back"), "");
    EXPECT_EQ(actionsAfter("tap #Close"), "dismiss ");
    EXPECT_EQ(actionsAfter("tap \"Claim my prize\""), "dismiss claim ");
}

TEST_F(StartUpInterstitialsTest, APrizeSharedBeforeItIsClosedLogsNoDismissal) {
    // The Share button needs an earlier cash-out; the test above, without one, finds it absent.
    Play("db set users/{uid}/profile/hasCashedOut/{game} true");
    Win(40);
    EXPECT_EQ(Relaunch(), "Claim");
    Play(R"(tap "Share"
            until #SandboxDismiss
            tap #SandboxDismiss
            wait 0.5
            tap #Close
            wait 1
            absent #ClaimInterstitial)");
    const auto logged = Events("claim_sats_interstitial");
    ASSERT_EQ(logged.size(), 1);
    EXPECT_EQ(logged[0]["action"], "share");
    EXPECT_EQ(logged[0]["has_cashed_out"], 1);
    EXPECT_EQ(Events("social_share").at(0)["placement"], "won_sats");
}

/// The game itself sells no membership and knows no store customer, so nothing greets its players at start-up.
using GameStartUpTest = ScreenFixture;

// The prize is granted so that there is something to show, and the wait of 31 seconds gives it
// ample time to appear.
TEST_F(GameStartUpTest, ShowsNoStartUpInterstitial) {
    Driver().RunFile(Files::ProgramFolder() / "journeys" / "steps" / "tutorial.drive");
    Sandbox::GrantReward(Sandbox::World::Current().backend, Sdk().UserId(), {"draw", "Draw", 40});
    Play("restart\nuntil #HomeScreen\nwait 31\nabsent #ClaimInterstitial");
    EXPECT_FALSE(Sdk().IapService().HasGameVip().Value());
}

} // namespace

} // namespace Orvak::Testing
