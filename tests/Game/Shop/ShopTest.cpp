/*
 * Buys, interrupts and refuses purchases through the shop and checks what reaches the player's
 * balance, the bank and the event log. Further tests move the clock to follow the starting offer
 * and the limit on free gems, which both depend on stored times.
 */
#include "Game/Shop/FreeGems.h"
#include "Game/Shop/Products.h"
#include "Game/Shop/PurchaseManager.h"
#include "support/HomeFixture.h"

#include <fmt/format.h>

namespace Orvak::Velmora {
namespace {

using namespace std::chrono_literals;

class ShopTest : public Testing::HomeFixture {};

class InterruptedPurchaseTest : public ShopTest, public testing::WithParamInterface<const char*> {};

// Each script leaves the purchase at another stage before the app is restarted. The first launch
// has to finish the delivery, and the second would reveal goods that are handed out again.
TEST_P(InterruptedPurchaseTest, IsDeliveredExactlyOnce) {
    PurchaseManager::InitiatePurchase(Products::StartingOffer.id);
    Play(GetParam());
    for (int launch = 0; launch < 2; ++launch) {
        Play("restart\n until #PlayButton\n wait 1");
        EXPECT_EQ(Save().NumGems(), 300);
        EXPECT_EQ(Save().NumCoins(), 2000);
        EXPECT_EQ(Save().BoosterCount("circleBomb"), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(AtEachStage, InterruptedPurchaseTest,
    testing::Values("net hold deliver-play-product\n tap \"Buy\"\n wait 1",
        "net lose-reply deliver-play-product\n tap \"Buy\"\n wait 0.1", "tap \"Buy\"", "tap \"Buy\"\n wait 0.04",
        "tap \"Buy\"\n wait 0.07", "tap \"Buy\"\n wait 1"));

TEST_F(ShopTest, AFailedPurchaseIsLoggedAndToldOnlyInTheShop) {
    PurchaseManager::InitiatePurchase(Products::GemPacks[0].id);
    // This purchase starts outside the shop, so its failure is logged without an alert; the
    // declined one below starts in the shop and is told there.
    Play("tap \"Cancel\"\n wait 1\n absent #AlertPopup");
    Play("tap #ShopButton\n tap #Gems80/Buy\n tap \"Decline payment\"\n until \"Payment was declined.\"");
    EXPECT_EQ(Events("purchase_failed").size(), 2U);
    // Asserted rather than expected, because the next line reads the second entry.
    ASSERT_EQ(Events("initiate_purchase").size(), 2U);
    EXPECT_EQ(Events("initiate_purchase")[1]["product_id"], std::string(Products::GemPacks[0].id));
    EXPECT_EQ(Events("view_shop").size(), 1U);
    EXPECT_EQ(Save().NumGems(), 0);
}

TEST_F(ShopTest, AnUnknownProductStaysInTheBank) {
    const std::string entry = R"(users/{uid}/games/{game}/account/bank/productsToProcess/k {"productId": "other"})";
    Play("db set " + entry + "\n wait 1\n db expect " + entry);
}

TEST_F(ShopTest, TheStartingOfferLastsOneHourFromItsFirstShowing) {
    // Two hours pass before the shop is first opened, yet almost the full hour is shown. Skipping
    // 3590 of its 3600 seconds leaves the offer on show for only a few more.
    Play(R"(skip 7200
        tap #ShopButton
        until "59m 58s"
        tap #CloseButton
        skip 3590
        tap #ShopButton
        until #StartingOffer
        gone #StartingOffer 10)");
}

TEST_F(ShopTest, CoinsCostGems) {
    // Exactly the price of 250 coins and too little for 1000, so the refused purchase must leave
    // all 20 gems for the second one.
    SetGems(20);
    Play("tap #ShopButton\n tap #Coins1000/Buy\n until \"Not enough gems!\"\n tap \"OK\"\n tap #Coins250/Buy\n wait 1");
    EXPECT_EQ(std::pair(Save().NumCoins(), Save().NumGems()), std::pair(250, 0));
}

TEST_F(ShopTest, OnlyRecentAdsOfItsOwnPlacementCountAgainstTheFreeGems) {
    int id = 0;
    // Writes an ad straight into the bank. The running `id` gives every ad its own key, and
    // doubled braces come out of the format as single ones.
    const auto watched = [&](std::string_view placement, TimeSpan ago) {
        Play(fmt::format(R"(db set users/{{uid}}/games/{{game}}/account/bank/watchedAds/a{0} )"
                         R"({{"adId": "a{0}", "placementId": "{1}", "watchDate": {2}}})",
            id++, placement, ToUnixMilliseconds(Clock::UtcNow() - ago)));
    };
    watched("end_game_gift", 1min);
    // Ads count for 240 minutes: the one from 241 minutes ago has dropped out and five remain. The
    // oldest, at 210, expires in 30 minutes, hence "29 m" soon after and the gem pile again once
    // 1800 seconds are skipped.
    for (const auto ago : {241min, 210min, 90min, 60min, 30min, 10min}) watched("free_hard_currency_in_shop", ago);
    Play("tap #ShopButton\n until \"5/5\"\n until \"29 m\"");
    Load("LevelScreen");
    Play("wait 1.5\n absent #GemPile\n skip 1800\n until #GemPile");

    EXPECT_EQ(FreeHardCurrencySection::FormatRefreshText(135min), "2 h 15 m");
}

} // namespace
} // namespace Orvak::Velmora
