/*
 * Exercises product delivery and ad rewards against the sandbox backend, then drives an IapService
 * with a plugin of its own. The backend tests sign in first and queue a fault or a scripted reply
 * on World().network before the call it is meant for. They then compare the returned value with
 * what the world recorded: database, requests, events and reports. ReceiptFor supplies the
 * receipts that should parse, while the malformed ones are spelled out in their test.
 */
#include "Base/Json.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/Shop/BankService.h"
#include "Pelto/Shop/ShopService.h"
#include "support/SdkFixture.h"

namespace Orvak::Pelto {
namespace {

using namespace testing;
using StoreTest = Testing::SdkFixture;

// The receipt is JSON held as text inside JSON, so each layer is written to a string before the
// next one wraps it. For "token1" the member Payload is a string, its member json is again a
// string, and only that one holds purchaseToken.
std::string ReceiptFor(const std::string& token) {
    const std::string purchase = Json::Write(DynamicMap{{"purchaseToken", token}});
    return Json::Write(DynamicMap{{"Payload", Json::Write(DynamicMap{{"json", purchase}})}});
}

TEST_F(StoreTest, APurchaseIsDeliveredOnceEvenIfTheFirstReplyIsLost) {
    const std::string userId = SignIn();
    const Dynamic& product = Sandbox::Seed("Products")[0];
    // The ledger has to know token1 as a sale of this same product before the delivery is asked
    // for.
    World().state.ledger.Set("storeSales/token1", product["productId"]);
    World().network.LoseReply("/deliver-play-product");

    EXPECT_TRUE(Await(Sdk().ShopService().DeliverProduct(product["productId"].AsString(), ReceiptFor("token1"))));
    // A second credit for the repeated request would leave twice the product's gems here.
    EXPECT_EQ(World().state.database.Get(World().backend.BankPath(userId) + "/hardCurrency"), product["gems"]);
    // Index 1 is the second request, so at() throws unless the lost reply led to a retry.
    EXPECT_THAT(Requests("/deliver-play-product").at(1).body.AsMap().Keys(),
        ElementsAre("gameId", "platformId", "productId", "packageName", "purchaseToken"));
    EXPECT_THAT(Events("deliver_product"), SizeIs(1));
}

TEST_F(StoreTest, ADeliveryReplyIsReadOrElseReported) {
    SignIn();
    // Each call scripts exactly one reply, so the four cases below can't use up one another's.
    const auto deliver = [](const std::string& reply) {
        World().network.ReplyOnce("/deliver-play-product", 200, reply);
        return Await(Sdk().ShopService().DeliverProduct("gems", ReceiptFor("token1")));
    };
    const auto boosted =
        deliver(R"({"data": {"eventId": "e7", "boost": {"amount": 90, "jackpots": [{"amount": 30, "count": 3}]}}})");
    EXPECT_EQ(boosted.value().eventId, "e7");
    EXPECT_EQ(boosted->boost.value().jackpots.at(0).count, 3);
    // A boost is optional: without it the delivery still succeeds and the member is merely empty.
    EXPECT_FALSE(deliver(R"({"data": {"eventId": "e7"}})").value().boost);
    EXPECT_FALSE(deliver(R"({"data": {"boost": {"jackpots": 4}}})"));
    EXPECT_FALSE(deliver("<html>"));
    // Of the four replies only the last two are unreadable, one with a number where the jackpots
    // list belongs and one that isn't JSON, and the count of reports matches them.
    EXPECT_THAT(Reports(), SizeIs(2));
}

TEST_F(StoreTest, AMalformedReceiptFailsBeforeAnyRequest) {
    SignIn();
    // The three fail at different depths: no JSON at all, no Payload, and a well-formed Payload
    // whose inner json has no purchaseToken.
    for (const char* receipt : {"", "{}", R"({"Payload": "{\"json\": \"{}\"}"})"}) {
        EXPECT_TRUE(FailureOf(Sdk().ShopService().DeliverProduct("gems", receipt)));
    }
    EXPECT_THAT(Requests("/deliver-play-product"), IsEmpty());
}

TEST_F(StoreTest, AnAdRewardYieldsTheNewBalance) {
    SignIn();
    const auto [placement, rule] = *Sandbox::Seed("Ads")["rewards"].AsMap().begin();
    // The reply carries the whole balance, which equals the reward alone because the player starts
    // without gems.
    EXPECT_EQ(Await(Sdk().BankService().ClaimAdReward("ad1", placement)).hardCurrency, rule["gems"].AsInt());
    // A reply with status 200 but no balance must fail the task, not pass for a balance of zero.
    World().network.ReplyOnce("/claim-ad-reward", 200, "{}");
    EXPECT_TRUE(FailureOf(Sdk().BankService().ClaimAdReward("ad2", placement)));
}

struct VipPlugin final : IIapPlugin {
    IReadableData<bool> HasGameVip() const override { return vip; }
    IReadableData<std::string> SubscriptionManagementUrl() const override { return Observable::Just(""); }
    IReadableData<std::vector<PeltoProduct>> Products() const override {
        return Observable::Just(std::vector<PeltoProduct>());
    }
    bool HasCustomerInfo() const override { return true; }
    void Initialize(const ProductProcessors&, const SubscriptionConfig&) override {}
    std::string GetPriceString(const std::string&) const override { return "$5"; }
    void RestorePurchases() override {}
    void RefreshSubscriptionStatus() override {}

    // Completes the purchase within the call. The membership is set before the callback, so
    // whoever hears of the delivery can already read it.
    void InitiatePurchase(const std::string& productId) override {
        vip.SetValue(true);
        OnProductDeliveredCallback(productId);
    }

    Variable<bool> vip;
};

TEST_F(StoreTest, TheStoreMirrorsItsFirstPluginAndReportsWithoutOne) {
    IapService store;
    EXPECT_EQ(store.GetPriceString("vip"), "$0.99");
    const auto first = std::make_shared<VipPlugin>();
    store.SetIapPlugin(first);
    // The first plugin stays in place: the second attempt is only reported, as "Unexpected state".
    // The other report comes from asking for a price while there was no plugin, which still gave
    // "$0.99".
    store.SetIapPlugin(std::make_shared<VipPlugin>());
    EXPECT_THAT(Reports(), ElementsAre("Trying to get subscription price", "Unexpected state"));

    std::string delivered;
    store.OnProductDelivered.Add([&](const std::string& productId) { delivered = productId; });
    store.InitiatePurchase("vip");
    // Reading first->vip shows which plugin got the purchase, and HasGameVip shows that the store
    // passes its value on.
    EXPECT_TRUE(first->vip.Value() && store.HasGameVip().Value());
    EXPECT_EQ(delivered, "vip");
}

} // namespace
} // namespace Orvak::Pelto
