#include "Base/Random.h"
#include "Sandbox/Backend/Features/AvatarCatalogue.h"
#include "support/SandboxFixture.h"

namespace Orvak::Sandbox {
namespace {

class InventoryTest : public Testing::SandboxFixture {
protected:
    InventoryTest() { Post("/inventory/init"); }

    static Dynamic Inventory() { return State().esports.Get("inventories/" + UserId()); }
    static int Bank(const std::string& key) { return Inventory()["bank"][key].AsInt(); }
    static bool Owns(const std::string& kind, const Dynamic& item) {
        return Inventory()["avatars"][kind].Has(item["id"].AsString());
    }
    static int StatusOf(const Answer& answer) { return answer.status == 200 ? answer.json["status"].AsInt() : -1; }
};

TEST_F(InventoryTest, InitGivesTheStartOnceAndNoAvatar) {
    const Dynamic before = Inventory();
    Advance(2);
    const Answer again = Post("/inventory/init");

    EXPECT_EQ(Inventory(), before);
    EXPECT_EQ(again.Data()["initialCubes"], Bank("cubes"));
    EXPECT_GE(Bank("avatarSpins"), 2);
    EXPECT_TRUE(Owns("colorPalettes", again.Data()["avatars"]["colorPalettes"]["initialColorPalette3"]));
    EXPECT_EQ(StatusOf(Get("/inventory/avatar")), 200);
    EXPECT_TRUE(Get("/inventory/avatar").Data().IsNull());
}

TEST_F(InventoryTest, ARepeatedSpinIsPaidOnceAndGivesTheSameItems) {
    const Answer first = Post("/inventory/spin-avatar", {{"currentAvatarSpins", 3}});
    const Answer repeat = Post("/inventory/spin-avatar", {{"currentAvatarSpins", 3}});

    EXPECT_EQ(repeat.Data(), first.Data());
    EXPECT_EQ(Bank("avatarSpins"), 2);
    EXPECT_TRUE(Owns("bodies", first.Data()["body"]));
    EXPECT_TRUE(Owns("screens", first.Data()["screen"]));
}

TEST_F(InventoryTest, RefusalsChangeNothing) {
    Post("/inventory/cubes-buy-screen", {{"currentCubes", 500}, {"screenId", "screen_19"}});
    const Dynamic before = Inventory();
    const std::tuple<std::string, DynamicMap, int> cases[] = {
        {"cubes-buy-screen", {{"currentCubes", 380}, {"screenId", "screen_19"}}, 409},
        {"cubes-buy-screen", {{"currentCubes", 380}, {"screenId", "screen_2"}}, 404},
        {"cubes-buy-color-palette", {{"currentCubes", 380}, {"colorPaletteId", "palette_rainbow"}}, 402},
        {"cubes-spin-avatar", {{"currentCubes", 9000}}, 409},
        {"cubes-buy-daily-avatar", {{"currentCubes", 380}, {"bundleId", "firstBundle"}}, 404},
        {"avatar", {{"bodyId", "body_70"}, {"screenId", "screen_1"}, {"colorPaletteId", "palette_sky"}}, 403},
    };
    for (const auto& [path, body, status] : cases) {
        EXPECT_EQ(StatusOf(Post("/inventory/" + path, body)), status) << path;
        EXPECT_EQ(Inventory(), before) << path;
    }
}

TEST_F(InventoryTest, TheDailyOfferLastsUntilMidnightAndRestocksWhatIsBought) {
    const Dynamic offer = Post("/inventory/refresh-daily-avatars-offer").Data();
    EXPECT_EQ(Post("/inventory/refresh-daily-avatars-offer").Data(), offer);

    const Dynamic& bundle = offer["bundles"]["secondBundle"];
    const Answer bought =
        Post("/inventory/cubes-buy-daily-avatar", {{"currentCubes", 500}, {"bundleId", "secondBundle"}});
    EXPECT_EQ(Bank("cubes"), 500 - bundle["priceCubes"].AsInt());
    EXPECT_TRUE(Owns("bodies", bundle["body"]));
    EXPECT_FALSE(Owns("bodies", bought.Data()["bundles"]["secondBundle"]["body"]));

    Runtime::Current().Skip(std::chrono::hours(12));
    const DynamicMap late{{"currentCubes", Bank("cubes")}, {"bundleId", "firstBundle"}};
    EXPECT_EQ(StatusOf(Post("/inventory/cubes-buy-daily-avatar", late)), 404);
    EXPECT_EQ(
        Post("/inventory/refresh-daily-avatars-offer").Data()["expiresAt"], offer["expiresAt"].AsInt64() + 86'400'000);
}

TEST_F(InventoryTest, SpinsFollowThePublishedOdds) {
    constexpr int Spins = 3000;
    const Dynamic odds = Get("/inventory/avatar-probabilities").Data();
    const Dynamic owned = Inventory()["avatars"]["colorPalettes"];
    Random random(7);
    std::map<std::string, double> share;
    for (int spin = 0; spin < Spins; ++spin) {
        const Dynamic palette = AvatarCatalogue::RandomAvatar(random)["colorPalette"];
        share[palette["rarity"].AsString()] += 1.0 / Spins;
        if (!owned.Has(palette["id"].AsString())) share["new"] += 1.0 / Spins;
    }

    for (const char* rarity : {"common", "rare", "epic"}) {
        EXPECT_NEAR(share[rarity], odds["colorPaletteProbability"][rarity].AsDouble(), 0.02) << rarity;
    }
    EXPECT_NEAR(share["new"], odds["newColorPaletteProbability"].AsDouble(), 0.02);
}

TEST_F(InventoryTest, VipCubesComeOnceADay) {
    EXPECT_EQ(Post("/inventory/claim-daily-vip-rewards").Data()["claimedCubes"], 5);
    EXPECT_EQ(StatusOf(Post("/inventory/claim-daily-vip-rewards")), 409);
    Runtime::Current().Skip(std::chrono::hours(12));
    Post("/inventory/claim-daily-vip-rewards");
    EXPECT_EQ(Bank("cubes"), 510);
}

} // namespace
} // namespace Orvak::Sandbox
