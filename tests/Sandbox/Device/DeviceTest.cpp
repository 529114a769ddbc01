/*
 * Works the simulated phone as its owner would: buys, watches ads, opens links and lets time pass,
 * choosing buttons on the sheets that appear. Callbacks put short names into one list, and
 * Events() pumps the world before it empties that list, so the order of events is checked along
 * with their number. Some tests go on to the backend, to see that what the phone hands over is
 * honoured there once and only for what it was made for.
 */
#include "Base/Text.h"
#include "Sandbox/Backend/Bech32.h"
#include "Sandbox/Backend/Bolt11.h"
#include "Sandbox/Backend/Features/Draws.h"
#include "support/SandboxFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Sandbox {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

class DeviceTest : public Testing::SandboxFixture {
protected:
    static constexpr const char* Gems = "dez.odiraduvav.uveraruzuvoz.80gems";

    auto Note(std::string name) {
        // Takes arguments of whatever number and type, so one helper fits events with different
        // signatures. The name is copied, as the handler outlives this call.
        return [this, name](const auto&...) { _events.push_back(name); };
    }

    std::vector<std::string> Events() {
        Pump();
        return std::exchange(_events, {});
    }

    // Needed again after each restart. The handlers go on before Initialize, so that a purchase
    // left pending from an earlier start finds them in place.
    void OpenStore() {
        World().store.Purchased.Add(Note("purchased"));
        World().store.PurchaseFailed.Add(
            [this](const StoreProduct&, PurchaseFailureReason reason) { _events.push_back(ToString(reason)); });
        World().store.Initialize({Gems});
    }

    std::vector<std::string> _events;
};

TEST_F(DeviceTest, APurchaseStaysPendingUntilConfirmedAndIsDeliveredOnce) {
    OpenStore();
    World().store.InitiatePurchase(Gems);
    Choose("Buy");
    // The first purchase is bought but not confirmed, so a second one of the same product is
    // refused.
    World().store.InitiatePurchase(Gems);
    World().store.InitiatePurchase("unknown");
    EXPECT_THAT(Events(), ElementsAre("purchased", "ExistingPurchasePending", "ProductUnavailable"));

    // Still unconfirmed, so the store announces the purchase again at the next start.
    Restart();
    OpenStore();
    EXPECT_THAT(Events(), ElementsAre("purchased"));
    // The receipt is JSON that holds JSON as text, twice over: its "Payload" is a string with a
    // "json" field, which is a string again and holds the purchase token.
    const Dynamic payload = Json::Parse(Json::Parse(World().store.FindProduct(Gems)->receipt)["Payload"].AsString());
    const Dynamic token = Json::Parse(payload["json"].AsString())["purchaseToken"];
    const auto deliver = [](const char* product, const Dynamic& purchaseToken) {
        return Post("/api/v0/shop/deliver-play-product", {{"productId", product}, {"purchaseToken", purchaseToken}});
    };
    EXPECT_EQ(deliver(Gems, "forged").status, 400);
    // A true token does not pay for a product other than the one bought.
    EXPECT_EQ(deliver("dez.odiraduvav.uveraruzuvoz.6500gems", token).status, 400);
    const std::string reply = deliver(Gems, token).text;
    // Delivering the same token again gives the same reply but adds nothing: the bank below holds
    // 80 gems, not 160, and one product to process.
    EXPECT_EQ(deliver(Gems, token).text, reply);
    const Dynamic bank = State().database.Get(World().backend.BankPath(UserId()));
    EXPECT_EQ(bank["hardCurrency"], 80);
    EXPECT_EQ(bank["productsToProcess"].Size(), 1U);

    // Confirming ends the purchase, so the next start has nothing to announce.
    World().store.ConfirmPendingPurchase(Gems);
    Restart();
    OpenStore();
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(DeviceTest, OnlyAnAdWatchedToTheEndRewards) {
    IAdFormat& ads = World().ads.Rewarded();
    ads.LoadFailed.Add(Note("load failed"));
    ads.DisplayFailed.Add(Note("display failed"));
    ads.RevenuePaid.Add(Note("revenue"));
    ads.RewardReceived.Add(Note("reward"));
    ads.Hidden.Add(Note("hidden"));
    World().ads.Initialize("key");
    // The pump between the calls lets the load finish, or fail, before the ad is shown.
    const auto show = [&] {
        ads.Load("unit");
        Pump();
        ads.Show("unit", "gift");
        Pump();
    };

    show();
    // The reward cannot be collected right after the ad opens. Leaving early still pays revenue,
    // but gives no reward.
    EXPECT_FALSE(World().phone.sheets.Choose("Collect reward"));
    World().phone.sheets.Dismiss();
    EXPECT_THAT(Events(), ElementsAre("revenue", "hidden"));

    show();
    Advance(4);
    Choose("Collect reward");
    EXPECT_THAT(Events(), ElementsAre("revenue", "reward", "hidden"));

    State().device.Set("ads/failLoad", true);
    // With no ad loaded, showing fails as well, so one round gives two failures.
    show();
    EXPECT_THAT(Events(), ElementsAre("load failed", "display failed"));
}

TEST_F(DeviceTest, TheWalletRedeemsOnlyAWellFormedLnurlWithAnInvoiceForItsOffer) {
    // Plays the service behind the link: this route makes the offer, and the next one takes the
    // invoice. The least and the most are equal, so the invoice must be for 25,000 millisats. The
    // callback already has a query, to which the wallet has to add its own parameters without
    // losing game=7.
    World().backend.PublicRoute("GET", "/redeem/{id}", [this](Backend& backend, const Request& request) {
        _events.push_back(request.Parameter("id"));
        return Reply::Json(DynamicMap{{"tag", "withdrawRequest"}, {"callback", backend.address + "/paid?game=7"},
            {"k1", "k7"}, {"defaultDescription", "Prizes"}, {"minWithdrawable", 25'000}, {"maxWithdrawable", 25'000}});
    });
    World().backend.PublicRoute("GET", "/paid", [this](Backend&, const Request& request) {
        // Reads the invoice back from what the wallet sent, so the event shows the amount and
        // description that it really asked for.
        const auto invoice = Bolt11::Read(request.parameters.at("pr"));
        _events.push_back(request.parameters.at("game") + ' ' + request.parameters.at("k1") + ' ' +
                          std::to_string(invoice.value().millisats.value()) + ' ' + invoice->description);
        return Reply::Json(DynamicMap{{"status", "OK"}});
    });
    const std::string link =
        "lightning:" + Text::ToUpper(Bech32::Encode("lnurl", World().backend.address + "/redeem/7"));
    // One with a bad checksum, and one in mixed case, as a link may well be written, are malformed.
    for (const std::string& malformed : {link + 'Q', link.substr(0, 20) + Text::ToLower(link.substr(20))}) {
        World().phone.OpenUrl(malformed);
        Pump();
        // Asserted rather than expected, because the next line reads through the pointer.
        ASSERT_NE(World().phone.sheets.Current(), nullptr) << malformed;
        EXPECT_EQ(World().phone.sheets.Current()->text, "This is not an LNURL of the sandbox.") << malformed;
        World().phone.sheets.Dismiss();
    }

    World().phone.OpenUrl(link);
    Choose("Redeem");
    EXPECT_THAT(Events(), ElementsAre("7", "7 k7 25000 Prizes"));

    EXPECT_EQ(World().phone.AppsFor("lightning://", true).size(), 1U);
    // Switching the app off in the settings leaves no app to open such a link.
    State().device.Set("settings/apps/lightning", false);
    EXPECT_THAT(World().phone.AppsFor("lightning://", true), IsEmpty());
}

TEST_F(DeviceTest, TheBrowserRedeemsAChatCodeAndAVerifiedPlayersCodeLinksAnotherAccount) {
    const auto generate = [] {
        return Post("/api/v0/user/discord/generate-code", {{"platformId", World().backend.game.platformId}}).json;
    };
    // Sends the code through the browser page and returns the account now linked in the player's
    // profile, or an empty string if there is none.
    const auto verify = [] {
        World().phone.OpenUrl("https://" + Seed("Bootup")["gameBootupConfig"]["discordVerifyUrl"].AsString());
        Choose("Send code");
        World().phone.sheets.Dismiss();
        return State().database.Get(ProfilePath(UserId()) + "/discord/discordId").StringOr();
    };
    const auto tickets = [] {
        return State().database.Get(EventPath(CurrentEventId(World().backend)) + "/entries/" + UserId() + "/score");
    };
    const std::int64_t reward = Seed("Bootup")["gameBootupConfig"]["ticketsForVerifyOnDiscord"].AsInt64();

    EXPECT_EQ(generate()["status"], 200);
    const std::string first = verify();
    EXPECT_NE(first, "");
    EXPECT_EQ(tickets(), reward);

    // A player who is already verified can still ask for a code. It links a different account, but
    // the tickets stay at one reward.
    const Dynamic again = generate();
    EXPECT_EQ(again["status"], 200);
    EXPECT_NE(again["data"]["connectionCode"].StringOr(), "");
    const std::string second = verify();
    EXPECT_NE(second, "");
    EXPECT_NE(second, first);
    EXPECT_EQ(tickets(), reward);
}

TEST_F(DeviceTest, NotificationsFollowTheCalendar) {
    Notifications& notifications = World().notifications;
    notifications.Received.Add([this](const auto& entry) { _events.push_back(entry.notification.title); });
    notifications.RegisterChannel({.id = "main"});
    const DateTime later = StartTime + std::chrono::hours(1);
    const int id = notifications.Send({.title = "replaced", .fireTime = later}, "main", {});
    // Sent under the id of the first notification, so it takes that one's place, and only "kept"
    // is left for the hour.
    notifications.Send({.title = "kept", .fireTime = later}, "main", id);
    notifications.CancelScheduled(notifications.Send({.title = "cancelled", .fireTime = later}, "main", {}));
    Advance(2);
    EXPECT_THAT(Events(), IsEmpty());
    // The skip moves the clock past the hour, and the time advanced after it lets the due
    // notification arrive.
    Runtime::Current().Skip(std::chrono::hours(1));
    Advance(2);
    EXPECT_THAT(Events(), ElementsAre("kept"));
}

} // namespace
} // namespace Orvak::Sandbox
