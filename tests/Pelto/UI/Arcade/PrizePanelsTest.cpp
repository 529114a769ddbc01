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
    WithoutWalletsTest() : PrizePanelsTest(Options()) {}

    static Drive::DriverOptions Options() {
        Drive::DriverOptions options;
        options.settings.installedApps.emplace();
        return options;
    }
};

TEST_F(PrizePanelsTest, OffersOnlyWalletsThatAreEnabledInstalledAndAllowedUnlessOneIsForced) {
    OpenClaimPanel();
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
    EXPECT_THAT(downloads, testing::ElementsAre("fiat_recommended harbour", "btc_recommended pouch"));
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(PrizePanelsTest, NothingCanBeClaimedWhilePayoutsAreOffline) {
    OpenClaimPanel();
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

TEST_F(PrizePanelsTest, AnExpiredPrizeStaysListedButStopsCounting) {
    OpenClaimPanel();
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
    for (const auto& [index, name] : {std::pair{0u, "Jackpot"}, {9, "10th prize"}, {10, "11"}})
        EXPECT_EQ(Sections::DailyDrawPrizesSectionController::JackpotTierForIndex(index), name);
}

} // namespace
} // namespace Orvak::Pelto::UI::Arcade
