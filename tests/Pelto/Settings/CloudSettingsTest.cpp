/*
 * Writes settings as JSON into the sandbox's stored state and checks the models that CloudSettings
 * makes of them. A Put reaches the models without a restart, so a test reads Value right after it,
 * and changes settings step by step to see one model follow another.
 */
#include "Pelto/Settings/CloudSettings.h"

#include "Base/Json.h"
#include "Pelto/Profile/Models/ProfileData.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::Settings {
namespace {

using namespace std::chrono_literals;

class CloudSettingsTest : public Testing::SignedInFixture {
protected:
    static CloudSettings& Settings() { return Sdk().CloudSettings(); }
    // Takes JSON and not plain text, so a string value needs its own quotes, as in "many" below.
    // The key may be a path that reaches into a setting.
    static void Put(const std::string& key, std::string_view json) {
        Store("games/{game}/settings/" + key, Json::Parse(json));
    }

    // Wraps the country and region the way a stored profile holds them, since the model is read
    // from a DataObject.
    static Profile::PlayerLocationData At(const char* country, const char* region = "") {
        const DynamicMap location{{"countryCode", country}, {"region", region}};
        return Profile::PlayerLocationData(DataObject(DynamicMap{{"location", location}}));
    }
};

TEST_F(CloudSettingsTest, WithoutSettingsEverythingHasItsDefault) {
    // Clears the settings that the sandbox starts with. Without any, payouts are off and no
    // country is let in, but every device language is, and the wallet falls back to a built-in
    // one.
    Store("games/{game}/settings", {});

    EXPECT_FALSE(Settings().PayoutsOnline().Value());
    const RidaConfigData rida = Settings().RidaConfigData().Value();
    EXPECT_EQ(rida.TaskFetchTimeout, 10);
    EXPECT_FALSE(rida.IsAvailableForLocation(At("US")));
    EXPECT_TRUE(rida.IsAvailableForDeviceLanguage("pl"));
    EXPECT_EQ(Settings().WalletsConfigData().Value().BitcoinRecommendedWalletForLocation(At("US")).WalletId,
        "walletofsatoshi");
}

TEST_F(CloudSettingsTest, PayoutsAreOfflineWithoutANoticeAndCountDownWhileSwitchedOff) {
    EXPECT_TRUE(Settings().PayoutsOnline().Value());
    // Leaves a French message alone under translations, and payouts go offline although the online
    // switch was not touched.
    Put("prizePayoutConfig/offlineDesc/translations", R"({"fr": {"timestampMessage": "Bientôt"}})");
    EXPECT_FALSE(Settings().PayoutsOnline().Value());

    Put("prizePayoutConfig/offlineDesc/translations/en/timestampMessage", R"("Back in {{timeRemaining}}")");
    Put("prizePayoutConfig/online", "false");
    // 330 s are 5 min 30 s. One second later 2 h 5 min 29 s are left, and the notice drops the
    // seconds. The spare half minute keeps the text from slipping to 4m.
    Put("prizePayoutConfig/reactivateTimestamp", std::to_string(ToUnixMilliseconds(Clock::UtcNow() + 2h + 330s)));
    Advance(1);
    EXPECT_EQ(Settings().DisabledPayoutsDescription().Value(), "Back in 2h 5m");
}

TEST_F(CloudSettingsTest, CommaListsIgnoreCaseButAreNotTrimmed) {
    // The third entry is " FR" with its space, which "FR" does not match, while "de" matches "DE".
    Put("ridaConfig", R"({"availableInCountries": "US,DE, FR", "availableInLanguages": "EN"})");
    const RidaConfigData rida = Settings().RidaConfigData().Value();

    EXPECT_TRUE(rida.IsAvailableForLocation(At("de")));
    EXPECT_FALSE(rida.IsAvailableForLocation(At("FR")));
    EXPECT_TRUE(rida.IsAvailableForDeviceLanguage("en"));
    EXPECT_FALSE(rida.IsAvailableForDeviceLanguage("de"));
}

TEST_F(CloudSettingsTest, AValueOfTheWrongKindIsFatalAndKeepsTheLastModel) {
    // One second short of two days (172800 s), which gives 1 claim day as the division rounds
    // down. That value must outlive the broken setting that follows.
    Put("referralReward", R"({"satsTimeWindowSeconds": 172799})");
    Put("referralReward/satsPercent", R"("many")");

    EXPECT_THAT(FatalError(), testing::HasSubstr("satsPercent"));
    EXPECT_EQ(Settings().ReferralRewardData().Value().ClaimDays, 1);
}

TEST_F(CloudSettingsTest, RecommendsTheFirstPlacementThatFitsCountryAndPlatform) {
    // For the US, "a" is passed over because it is for iOS, and "b" fits through its lower-case
    // "us" and names no platform. France fits neither and gets the default, whose own platform is
    // not held against it. The claim placement names no country and is not offered.
    Put("wallets/walletPlacements", R"({"defaultPlacements": {"anywhere": {"platforms": "ios"}},
        "sponsorPlacements": {"claimPlacements": {"nowhere": {"currency": "USD"}}, "bitcoinRecommendedPlacements": {
            "a": {"availableInCountries": "US", "platforms": "ios"}, "b": {"availableInCountries": "gb,us"}}}})");
    const WalletsConfigData wallets = Settings().WalletsConfigData().Value();

    EXPECT_EQ(wallets.BitcoinRecommendedWalletForLocation(At("US")).WalletId, "b");
    EXPECT_EQ(wallets.BitcoinRecommendedWalletForLocation(At("FR")).WalletId, "anywhere");
    EXPECT_FALSE(wallets.ClaimSponsoredWalletForLocation(At("US")));
}

TEST_F(CloudSettingsTest, ReadsAWalletWithItsPlacesAndItsKindsOfCashOut) {
    // The raw string passes both backslashes on to the JSON, which leaves a backslash and an n in
    // the text. The wallet turns them into a line break, as the instructions below show.
    Put("wallets/supportedWallets/test",
        R"({"name": "Test", "walletType": "lnurl", "iconName": "x", "platforms": "android",
        "availableInCountries": "US,GB", "restrictedInRegions": "eng", "metadata": {
            "carrierPigeon": {"fast": false},
            "lnurl": {"urlSchemePath": {"android": "uninstalled://"}},
            "lninvoice": {"requiresUrlScheme": false, "showOpenWalletButton": true,
                          "instructions": [{"en": "One\\nTwo"}, {"fr": "Trois"}]}}})");
    const Claim::WalletData wallet = Settings().WalletsConfigData().Value().WalletDataForId("test").value();

    EXPECT_TRUE(wallet.AllowedAtLocation(At("gb", "SCT")));
    EXPECT_FALSE(wallet.AllowedAtLocation(At("GB", "ENG")));
    EXPECT_FALSE(wallet.AllowedAtLocation(At("FR")));
    // Nothing on the device opens the lnurl scheme, and the wallet has no lnaddress entry. The
    // invoice kind passes because it says that it needs no scheme.
    EXPECT_FALSE(wallet.CanOpenUrlScheme("lnurl"));
    EXPECT_FALSE(wallet.CanOpenUrlScheme("lnaddress"));
    EXPECT_TRUE(wallet.CanOpenUrlScheme("lninvoice"));
    const auto& invoice = dynamic_cast<const Claim::LnInvoiceMetadata&>(*wallet.MetadataForType("lninvoice"));
    // The setting asks for the button, but the entry has no scheme path that it could open.
    EXPECT_FALSE(invoice.HasOpenWalletButton);
    EXPECT_THAT(invoice.Instructions, testing::ElementsAre("One\nTwo"));
    // An unknown kind is reported and left out, and the rest of the wallet is still read.
    EXPECT_THAT(Reports(), testing::ElementsAre("WalletMetadata null for: carrierPigeon"));
}

} // namespace
} // namespace Orvak::Pelto::Settings
