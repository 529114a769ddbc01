/*
 * Checks in which places a wallet, and a placement of one, is available to a player. Both read
 * their countries from comma-separated text, but they differ when there is none: the wallet is
 * then offered everywhere and the placement nowhere.
 */
#include "Pelto/Claim/Models/WalletData.h"
#include "Base/Json.h"
#include "Pelto/Profile/Models/ProfileData.h"
#include "support/RunFixture.h"

namespace Orvak::Pelto::Claim {
namespace {

class WalletDataTest : public Testing::RunFixture {
protected:
    static WalletData Wallet(Dynamic places) {
        Dynamic data =
            Json::Parse(R"({"walletType": "lnaddress", "name": "W", "iconName": "w", "platforms": "android"})");
        // Sets the test's fields over the basic record, so a field of the same name would be
        // replaced.
        for (const auto& [key, value] : places.AsMap()) data.Set(key, value);
        return {"w", DataObject(data)};
    }

    static Profile::PlayerLocationData At(std::string_view country, std::string_view region) {
        Dynamic location = DynamicMap{{"countryCode", std::string(country)}, {"region", std::string(region)}};
        return Profile::PlayerLocationData(DataObject(DynamicMap{{"location", location}}));
    }
};

TEST_F(WalletDataTest, AWalletIsOfferedInItsCountriesOutsideItsRestrictedRegions) {
    struct Case {
        const char* countries;
        const char* country;
        const char* region;
        bool allowed;
    };
    // England is restricted in every row, and "eng" matches "ENG". Blanks are not trimmed: "US,
    // GB" does not contain "GB". With an empty list of countries the restricted region does not
    // count either, so the last row is allowed.
    const Case cases[] = {
        {"US,GB", "GB", "ENG", false},
        {"US,GB", "GB", "SCT", true},
        {"US,GB", "FR", "", false},
        {"us,gb", "gb", "eng", false},
        {"us,gb", "gb", "sct", true},
        {"US, GB", "GB", "SCT", false},
        {"", "FR", "ENG", true},
    };
    for (const Case& test : cases) {
        const Dynamic places = DynamicMap{{"availableInCountries", test.countries}, {"restrictedInRegions", "ENG"}};
        EXPECT_EQ(Wallet(places).AllowedAtLocation(At(test.country, test.region)), test.allowed)
            << test.countries << " " << test.country << " " << test.region;
    }
    // Leaving both fields out has the same effect as an empty list of countries.
    EXPECT_TRUE(Wallet(DynamicMap{}).AllowedAtLocation(At("FR", "")));
}

TEST_F(WalletDataTest, APlacementWithoutCountriesIsAvailableNowhere) {
    const WalletPlacementData everywhere("w", DataObject(Json::Parse(R"({"playDownloadUrl": "x"})")));
    const WalletPlacementData british("w", DataObject(Json::Parse(R"({"availableInCountries": "gb"})")));
    // The record has a download address but no countries, which is enough to rule out every place.
    EXPECT_FALSE(everywhere.IsAvailableForLocation(At("GB", "")));
    EXPECT_TRUE(british.IsAvailableForLocation(At("gb", "")));
    EXPECT_FALSE(british.IsAvailableForLocation(At("FR", "")));
}

} // namespace
} // namespace Orvak::Pelto::Claim
