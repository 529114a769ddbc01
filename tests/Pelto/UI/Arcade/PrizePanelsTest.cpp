/*
 * Drives the claim panel, its wallet sheet and the prize lists, changing wallet settings, payout
 * state and the clock beneath them. The fixtures differ in which apps the simulated phone reports:
 * one takes the defaults, the other states an empty list. Results are read from the screen, the
 * analytics events, the opened URLs and the stored transactions. The longest case relaunches the
 * app with a withdrawal in flight and follows the link past its expiry.
 */
#include "Pelto/UI/Arcade/Sections/DailyDraw/DailyDrawPrizesSection.h"
#include "Sandbox/World.h"
#include "support/ScreenFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::UI::Arcade {
namespace {

class PrizePanelsTest : public Testing::ScreenFixture {
protected:
    using ScreenFixture::ScreenFixture;

    static Sandbox::World& World() { return Sandbox::World::Current(); }

    void OpenClaimPanel() { Play("tap #GameBar/SatsPill\nuntil #ClaimPanel\nwait 1"); }
};

class WithoutWalletsTest : public PrizePanelsTest {
protected:
    // Options() runs before the base class is constructed, so it has to be static and must not
    // touch the fixture.
    WithoutWalletsTest() : PrizePanelsTest(Options()) {}

    static Drive::DriverOptions Options() {
        Drive::DriverOptions options;
        // Puts an empty value in place, which states that no apps are installed; leaving the
        // option unset would not say so.
        options.settings.installedApps.emplace();
        return options;
    }
};

TEST_F(PrizePanelsTest, OffersOnlyWalletsThatAreEnabledInstalledAndAllowedUnlessOneIsForced) {
    OpenClaimPanel();
    // Each condition is taken away on its own: kelp goes by its enabled flag and tidepool by its
    // country, while pouch stays as the control. Forcing then brings back kelp although its flag
    // is still false, and adds pearl, which was absent from the start.
    Play(R"(
        expect #Claim_kelp
        absent #Claim_pearl
        db set games/{game}/settings/wallets/supportedWallets/kelp/enabled false
        gone #Claim_kelp
        db set games/{game}/settings/wallets/supportedWallets/tidepool/availableInCountries "NZ"
        gone #Claim_tidepool
        expect #Claim_pouch
        db set users/{uid}/profile/abilities/supportedWallets {"kelp": {"forceEnabled": true}, "pearl": {"forceEnabled": true}}
        until #Claim_kelp
        expect #Claim_pearl
    )");
}

TEST_F(PrizePanelsTest, TheSponsoredCardGoesOnceItsAppCanBeOpened) {
    OpenClaimPanel();
    Play(R"(
        expect #SponsoredWallet
        tap "Try it"
        wait 0.5
        tap #SandboxDismiss
        db set games/{game}/settings/wallets/supportedWallets/pearl/metadata/lnaddress/urlSchemePath/android "kelp://"
        gone #SponsoredWallet
        expect #Claim_pearl
    )");
    EXPECT_THAT(Events("wallet_download"),
        testing::ElementsAre(Dynamic(DynamicMap{{"wallet", "pearl"}, {"placement", "claim"}})));
}

TEST_F(WithoutWalletsTest, OnlyRecommendationsRemain) {
    OpenClaimPanel();
    Play(R"(
        expect #NoWallet
        absent "Your wallets"
        scroll #BitcoinWallet
        expect "Cash out in USD"
        expect "Rather keep your bitcoin? Try Pouch."
    )");
}

TEST_F(WithoutWalletsTest, EachRecommendationReportsItsDownloadByPlacement) {
    OpenClaimPanel();
    std::vector<std::string> opened;
    const Connection listening =
        World().phone.UrlOpened.Connect([&](const std::string& url) { opened.push_back(url); });
    Play("scroll #FiatWallet\ntap #FiatWallet/Download\nwait 0.5\ntap #SandboxDismiss\nwait 0.5");
    Play("scroll #BitcoinWallet\ntap #BitcoinWallet/Download\nwait 0.5");

    std::vector<std::string> downloads;
    for (const Dynamic& event : Events("wallet_download"))
        downloads.push_back(event["placement"].StringOr() + ' ' + event["wallet"].StringOr());
    // The order follows the taps, and each entry pairs the placement with the wallet, so a swapped
    // report would show up.
    EXPECT_THAT(downloads, testing::ElementsAre("fiat_recommended harbour", "btc_recommended pouch"));
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(PrizePanelsTest, NothingCanBeClaimedWhilePayoutsAreOffline) {
    OpenClaimPanel();
    // Both ways in are tried: a wallet button on a panel that was already open, and the withdraw
    // button behind it. Neither may lead any further.
    Play(R"(
        db set games/{game}/settings/prizePayoutConfig/online false
        wait 2
        tap #Claim_pouch
        wait 1
        absent #Sheet
        back
        tap #Withdraw
        wait 1
        absent #ClaimPanel
    )");
}

TEST_F(PrizePanelsTest, InstructionsShowUntilTheSheetHasBeenClosedWithItsButton) {
    OpenClaimPanel();
    // Leaving with "back" does not count as having read the instructions, so they show again.
    // After the close button they stay hidden, but the help button can still bring them up.
    Play(R"(
        tap #Claim_kelp
        until #Instructions
        absent #SheetHelp
        back
        tap #Claim_kelp
        until #Instructions
        tap #SheetClose
        tap #Claim_kelp
        until #SheetHelp
        absent #Instructions
        expect #OpenWallet
        tap #SheetHelp
        until #Instructions
        absent #SheetHelp
    )");
}

/// A withdrawal link whose reply was lost, looked at after a relaunch with so much of its time left. Its wallet may
/// open it again only while a wallet can still take it; after that the panel says that the sats come back, and they do.
TEST_F(PrizePanelsTest, AWaitingLinkIsOfferedAgainOnlyWhileAWalletCanStillTakeIt) {
    constexpr const char* Offered = R"(
        expect "Claim with Tidepool within"
        absent "Your link is running out"
        tap #Claim_tidepool
        until #SheetClaim
        back
        gone #Sheet
    )";
    constexpr const char* NotOffered = R"(
        expect "Your link is running out"
        expect "too soon for a wallet to take it. Then your sats come back here"
        absent "Claim with Tidepool"
        tap #Claim_tidepool
        wait 0.5
        absent #Sheet
    )";
    const struct {
        int secondsLeft; ///< When the panel opens after the relaunch; it opens in about two seconds.
        bool isOffered;
        int secondsOpen = 0; ///< Then the panel stays open for so long.
    } cases[] = {{100, true}, {45, true, 20}, {27, false}, {9, false}};
    const std::string expiry = "users/" + Sdk().UserId() + "/wallet/currentTransaction/linkExpiresAt";
    for (const auto& test : cases) {
        SCOPED_TRACE(test.secondsLeft);
        // This starts at the game bar, which is why every round ends by closing the sheet, the
        // claim panel and the home panel.
        OpenClaimPanel();
        Play(R"(
            until "Pick where your sats should go."
            tap #Claim_tidepool
            net lose-reply /withdraw/sats
            tap #SheetClaim
            restart
            until #GameBar
        )");
        const DateTime expiresAt = FromUnixMilliseconds(World().state.database.Get(expiry).AsInt64());
        // Skips all but the wanted remainder: with 600 seconds to go and 100 wanted, that would be
        // 500. The assertion below stops the test if the link is already closer to its end than
        // the case asks for.
        const double skipped = TotalSeconds(expiresAt - Clock::UtcNow()) - test.secondsLeft;
        ASSERT_GT(skipped, 0);
        Play(fmt::format("skip {}", skipped));
        OpenClaimPanel();
        Play(test.isOffered ? Offered : NotOffered);
        // The panel is not reopened here, so it has to withdraw the offer by itself as time runs
        // out. The later skip of 120 seconds exceeds the largest remainder of 100, so the link has
        // expired in every case.
        if (test.secondsOpen > 0) Play(fmt::format("skip {}\nwait 1\n{}", test.secondsOpen, NotOffered));
        // Once it has run out, the same sats can be claimed anew, with a new link.
        Play(R"(
            skip 120
            until "Pick where your sats should go." 5
            tap #Claim_tidepool
            until #SheetClaim
            back
            gone #Sheet
            back
            gone #ClaimPanel
            back
            gone #HomePanel
        )");
    }
    // One transaction per case shows that offering a waiting link again created no second one. The
    // claim after expiry opens the sheet but does not confirm it.
    EXPECT_EQ(World().state.documents.Keys("transactions").size(), std::size(cases));
}

TEST_F(PrizePanelsTest, AnExpiredPrizeStaysListedButStopsCounting) {
    OpenClaimPanel();
    // Skipping 604800 seconds is 7 days, just past the 6d 23h shown. The prize stays in its list,
    // while the panel behind it drops both amount and countdown.
    Play(R"(
        tap #ViewPrizes
        until "Expires in 6d 23h"
        skip 604800
        until "Expired"
        expect #ActivePrizes
        back
        gone #PrizesPanel
        absent "25"
        absent "Expires in"
    )");
}

TEST_F(PrizePanelsTest, ADrawWithoutJackpotsListsItsFixedPrizes) {
    Play(R"(
        db set ledger:bootup/gameBootupConfig/hasJackpots false
        restart
        tap #GameBar/MenuButton
        until "sats prize pool"
        expect "8,250"
        tap #DailyDrawCard
        until "How it works"
        absent #Jackpot
        absent "4."
        scroll "25 x"
        expect "5,000 sats"
        absent "Need help?"
    )");
}

TEST_F(PrizePanelsTest, JackpotTiersAfterTheTenthHaveBareNumbers) {
    // The index counts from 0, so index 9 is the 10th prize and index 10 gives the plain "11".
    for (const auto& [index, name] : {std::pair{0u, "Jackpot"}, {9, "10th prize"}, {10, "11"}})
        EXPECT_EQ(Sections::DailyDrawPrizesSectionController::JackpotTierForIndex(index), name);
}

} // namespace
} // namespace Orvak::Pelto::UI::Arcade
