/*
 * Checks that one player's token can't change what the backend keeps about another. The test gives
 * Ada a delivered purchase, a round, a duel and a boost, snapshots her records from the database,
 * ledger, esports and documents trees, and then signs in Ben, who sends requests that name her
 * things. Her records are compared with the snapshot after each request. At the end Ada signs in
 * again and claims what Ben tried to take. The request helpers act for whoever is signed in, so
 * the order of Join and SignInAs decides whose token is sent.
 */
#include "Base/Crypto.h"
#include "support/SandboxFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Sandbox {
namespace {

constexpr const char* Gems80 = "dez.odiraduvav.uveraruzuvoz.80gems";
constexpr const char* AdPlacement = "free_hard_currency_in_shop";

class PlayerIsolationTest : public Testing::SandboxFixture {
protected:
    static std::string Game() { return World().backend.game.gameId; }
    static std::string Platform() { return World().backend.game.platformId; }

    /// A purchase that the phone's store has taken payment for.
    static std::string Sale() {
        // The sale is entered in the ledger under its token with the product alone, and names no
        // player.
        const std::string token = Crypto::NewGuid();
        State().ledger.Set("storeSales/" + token, Gems80);
        return token;
    }

    static Answer Deliver(const std::string& token) {
        return Post("/api/v0/shop/deliver-play-product",
            {{"gameId", Game()}, {"platformId", Platform()}, {"productId", Gems80}, {"purchaseToken", token}});
    }

    // The caller picks the ad id, so two players can send the same one.
    static Answer ClaimAd(const std::string& adId) {
        return Post("/api/v0/claim-ad-reward", {{"gameId", Game()}, {"adId", adId}, {"placementId", AdPlacement}});
    }

    static std::int64_t Gems(const std::string& userId) {
        return State().database.Get(World().backend.BankPath(userId) + "/hardCurrency").Int64Or();
    }

    static Dynamic Boosts(const std::string& userId) {
        Dynamic boosts;
        // The ledger maps a boost's id to the id of its event, while the boost itself is a
        // document below that event. An entry b1 with the value e1 is read from
        // events/e1/publicBoosts/b1.
        for (const auto& [id, event] : State().ledger.Get("players/" + userId + "/boosts").Entries())
            boosts.Set(id, State().documents.Get("events/" + event.AsString() + "/publicBoosts/" + id));
        return boosts;
    }

    /// All that the backend keeps about a player, in every tree.
    static Dynamic Everything(const std::string& userId) {
        Dynamic rewards;
        // Rewards of different players lie in one collection, so they are picked by their userId
        // field and not by path.
        for (const auto& [id, reward] : State().documents.Get("rewards").Entries()) {
            if (reward["userId"] == userId) rewards.Set(id, reward);
        }
        return DynamicMap{
            {"database", State().database.Get("users/" + userId)},
            {"ledger", State().ledger.Get("players/" + userId)},
            {"inventory", State().esports.Get("inventories/" + userId)},
            {"matches", State().esports.Get("matches/" + userId)},
            {"rewards", rewards},
            {"boosts", Boosts(userId)},
        };
    }
};

TEST_F(PlayerIsolationTest, AnotherPlayersTokenReachesNothingOfTheFirstPlayers) {
    const std::string ada = Join("ada");
    // Delivered before the snapshot, so that Ben later repeats a token that has been used up.
    const std::string delivered = Sale();
    ASSERT_EQ(Deliver(delivered).status, 200);
    const Answer round = Post("/user/start-round", {{"gameId", Game()}, {"platformId", Platform()}});
    ASSERT_EQ(round.status, 200);
    const std::string roundId = round.Data()["roundId"].AsString();
    State().esports.Set(
        "matches/" + ada + "/duels/duel-1", DynamicMap{{"entryFee", 10}, {"joinExpiresAt", Backend::Now() - 1}});
    // Takes the first entry without a check, so it relies on the player having a boost by this
    // point.
    const std::string boost = State().ledger.Get("players/" + ada + "/boosts").Entries().begin()->first;
    // This sale stays undelivered until the end, where Ada redeems it to show that the attempts
    // did not stop her purchases.
    const std::string adaSale = Sale();
    const std::string adaAd = Crypto::NewGuid();
    // Cloned so that the snapshot is detached from the live trees. If it shared their content, a
    // change to her records would appear on both sides and the comparison would still hold.
    const Dynamic before = Everything(ada).Clone();

    const std::string ben = Join("ben");
    const std::string event = State().ledger.Get("players/" + ada + "/boosts/" + boost).AsString();
    const struct {
        // Completes the failure message after "Ben", and also selects the attempt whose status is
        // checked in the loop. Rename it in both places.
        std::string name;
        std::function<Answer()> send;
    } attempts[] = {
        {"claims her duel", [] { return Post("/duels/claim-rewards", {{"duelId", "duel-1"}}); }},
        {"finishes her round",
            [&] {
                return Post(
                    "/user/finish-round", {{"gameId", Game()}, {"platformId", Platform()}, {"roundId", roundId},
                                              {"moves", DynamicList{}}, {"analyticsData", DynamicMap{{"score", 900}}}});
            }},
        {"redeems her purchase", [&] { return Deliver(delivered); }},
        {"claims her ad", [&] { return ClaimAd(adaAd); }},
        {"names her boost",
            [&] {
                return Post(
                    "/event/v0/event/" + event + "/boost/" + boost + "/anonymous", DynamicMap{{"anonymous", false}});
            }},
        {"asks for her survey",
            [&] { return Get("/rida/task?userId=" + ada + "&environment=production&gameId=" + Game()); }},
        {"cashes out",
            [] {
                return Post("/lightning/v0/rewards/withdraw/lightning-address",
                    {{"gameId", Game()}, {"walletId", "pouch"}, {"lightningAddress", "ben@pouch.example"}});
            }},
    };
    // Comparing after every request lets a failure name the one that caused it. Apart from the
    // used purchase no status is required, since a request may succeed for Ben himself as long as
    // Ada's records stay the same.
    for (const auto& attempt : attempts) {
        const Answer answer = attempt.send();
        if (attempt.name == "redeems her purchase") EXPECT_EQ(answer.status, 409) << answer.text;
        EXPECT_TRUE(Everything(ada) == before) << "Ben " << attempt.name << ": " << answer.status << ' ' << answer.text;
    }

    // What Ben tried to take is still hers to have.
    World().SignInAs("ada");
    const std::int64_t gems = Gems(ada);
    EXPECT_EQ(Deliver(adaSale).status, 200);
    // The very id that Ben sent before: his claim must not use it up for her.
    EXPECT_EQ(ClaimAd(adaAd).status, 200);
    // Strictly more than the 80 gems of the sale, so the ad has to pay as well. From 100 gems, 180
    // would fail and 181 would pass.
    EXPECT_GT(Gems(ada), gems + 80);
    // The limit is 80 and not 0, which leaves room for what Ben may get from his own ad claim.
    EXPECT_LT(Gems(ben), 80) << "Ben has her gems.";
}

} // namespace
} // namespace Orvak::Sandbox
