#include "Sandbox/Backend/Features/Draws.h"
#include "Base/Crypto.h"
#include "Base/Runtime.h"
#include "Sandbox/Backend/Features/Rewards.h"
#include "support/SandboxFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Sandbox {
namespace {

using namespace testing;

class DrawsTest : public Testing::SandboxFixture {
protected:
    static std::string Today() { return EventPath(CurrentEventId(World().backend)); }
    static std::vector<std::string> RewardsOf(const std::string& userId) {
        return DocumentsOf(World().backend, "rewards", userId);
    }

    static std::string Sealed(std::string_view record) {
        return Crypto::EncryptWithPassphrase(record, World().backend.game.passphrase);
    }

    static Answer Submit(const std::string& cipherText, const DynamicMap& more = {}) {
        DynamicMap body{{"platformId", World().backend.game.platformId}, {"data", DynamicList{cipherText}}};
        return Post("/api/v0/submit-score?buildType=play", body.Merge(more));
    }

    static Answer Withdraw(const DynamicMap& more = {}) {
        DynamicMap body{{"lightningAddress", "someone@pouch.example"}, {"walletId", "pouch"}};
        return Post("/lightning/v0/rewards/withdraw/lightning-address", body.Merge(more));
    }
};

TEST_F(DrawsTest, OnlyAFreshReadableScoreIsCredited) {
    const std::string score = Sealed(R"({"tickets": 7})");
    for (const std::string& spelling : {score, score, '\n' + score})
        EXPECT_EQ(Submit(spelling).Data()["totalPlayerTickets"], 7);

    const Dynamic before = State().database.Get(Today());
    EXPECT_EQ(Submit(Sealed(R"({"tickets": 0})")).Data()["totalPlayerTickets"], 7);
    for (const std::string& bad : {std::string("plain"), Crypto::EncryptWithPassphrase(R"({"tickets": 7})", "guess"),
             Sealed("{}"), Sealed(R"({"tickets": -1})"), Sealed(R"({"tickets": 99999999999})")})
        EXPECT_EQ(Submit(bad).status, 400);
    EXPECT_EQ(State().database.Get(Today()), before);
}

TEST_F(DrawsTest, ChancesFollowTheTickets) {
    constexpr int Days = 200;
    const std::string ada = Join("ada");
    const std::string ben = Join("ben");
    State().documents.Remove("rewards");
    for (int day = 0; day < Days; ++day) {
        State().database.Set(Today() + "/draw", Json::Parse(R"({"jackpots": [{"count": 1, "amount": 9}]})"));
        State().database.Remove(Today() + "/entries");
        CreditTickets(World().backend, ada, 3);
        CreditTickets(World().backend, ben, 1);
        Runtime::Current().Skip(std::chrono::days(1));
        World().backend.ClockMoved(World().backend);
    }
    EXPECT_EQ(RewardsOf(ada).size() + RewardsOf(ben).size(), Days);
    EXPECT_NEAR(RewardsOf(ben).size(), Days / 4.0, 20);
}

TEST_F(DrawsTest, OnePlayersTokenChangesNothingOfAnothers) {
    const std::string ada = Join("ada");
    const std::string adasScore = Sealed(R"({"tickets": 7})");
    Submit(adasScore);
    const auto adasState = [&] {
        return DynamicList{State().documents.Get(RewardsOf(ada).at(0)), State().database.Get("users/" + ada),
            State().database.Get(Today() + "/entries/" + ada)};
    };
    const DynamicList before = adasState();

    Join("ben");
    EXPECT_EQ(Submit(adasScore).Data()["totalPlayerTickets"], 0);
    EXPECT_EQ(Submit(Sealed(R"({"tickets": 5})"), {{"userId", ada}}).Data()["totalPlayerTickets"], 5);
    EXPECT_EQ(Withdraw({{"userId", ada}}).Data()["sats"], 25);
    Advance(5);
    EXPECT_EQ(adasState(), before);
}

TEST_F(DrawsTest, APaymentEndsAfterARestartAndIsNeverRepeated) {
    const std::string ada = Join();
    State().database.Set(World().backend.SettingsPath() + "/prizePayoutConfig/online", false);
    EXPECT_EQ(Withdraw().json["errorCode"], "payouts_offline");
    State().database.Set(World().backend.SettingsPath() + "/prizePayoutConfig/online", true);
    const Answer first = Withdraw();
    EXPECT_EQ(first.status, 200);

    Restart();
    EXPECT_EQ(Withdraw().Data(), first.Data());
    EXPECT_EQ(Withdraw({{"lightningAddress", "other@pouch.example"}}).json["errorCode"], "transaction_pending");
    Advance(5);
    EXPECT_EQ(State().documents.Get(RewardsOf(ada).at(0))["status"], "withdrawn");
    EXPECT_EQ(Withdraw().Data(), first.Data());
    EXPECT_EQ(Withdraw({{"lightningAddress", "other@pouch.example"}}).json["errorCode"], "zero_balance");
}

TEST_F(DrawsTest, ADeletedPlayerLeavesTheDrawAndTheBooks) {
    const Dynamic before = State().database.Get(Today());
    const std::string ada = Join();
    Submit(Sealed(R"({"tickets": 7})"));
    Withdraw();
    World().accounts.Delete(ada);
    Advance(5);
    EXPECT_EQ(State().database.Get(Today()), before);
    EXPECT_THAT(State().documents.Keys(""), ElementsAre("events"));
}

TEST_F(DrawsTest, APlayerOfAnotherOfTheMakersGamesHoldsTicketsInEachOfItsDrawsOnce) {
    const std::string ada = Join();
    const auto scorePath = [&](const std::string& gameId) {
        const std::string eventId = State().database.Get("prizeDraws/" + gameId + "/0/id").AsString();
        return EventPath(eventId) + "/entries/" + ada + "/score";
    };
    World().backend.ClockMoved(World().backend);
    const std::int64_t first = State().database.Get(scorePath("orbitmerge")).AsInt64();
    EXPECT_THAT(first, AllOf(Ge(120), Le(960)));
    EXPECT_TRUE(State().database.Get(scorePath("reefdash")).IsNull());

    State().database.Set(scorePath("orbitmerge"), first + 5);
    World().backend.ClockMoved(World().backend);
    EXPECT_EQ(State().database.Get(scorePath("orbitmerge")).AsInt64(), first + 5);

    Runtime::Current().Skip(std::chrono::days(1));
    World().backend.ClockMoved(World().backend);
    EXPECT_THAT(State().database.Get(scorePath("orbitmerge")).AsInt64(), AllOf(Ge(120), Le(960)));
}

TEST_F(DrawsTest, TheTermsComeWithMarkupOnlyOnRequest) {
    const std::string path = "/event/v0/event/" + CurrentEventId(World().backend) + "/terms";
    EXPECT_THAT(Get(path + "?format=richtext").text, AllOf(HasSubstr("<b>"), HasSubstr("Velmora")));
    EXPECT_THAT(Get(path).text, Not(HasSubstr("<b>")));
    EXPECT_EQ(Get("/event/v0/event/unknown/terms").status, 404);
}

} // namespace
} // namespace Orvak::Sandbox
