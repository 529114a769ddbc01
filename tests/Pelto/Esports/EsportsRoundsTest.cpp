/*
 * Checks how rounds are started and finished against scripted server replies. A reply queued with
 * ReplyOnce answers one request, and later requests get the simulated server's ordinary answer.
 * The tests then read the recorded requests, the input block and the ticket count to see how the
 * service reacted.
 */
#include "Pelto/Core/WorksInProgress.h"
#include "Pelto/Esports/EsportsService.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::Esports {
namespace {

constexpr const char* StartPath = "/user/start-round";
constexpr const char* FinishPath = "/user/finish-round";
constexpr const char* Cooldown = R"({"msg": "Cooldown", "data": {"cooldownSeconds": 2.5}})";

class EsportsRoundsTest : public Testing::SignedInFixture {
protected:
    static EsportsService& Esports() { return Sdk().EsportsService(); }
    // Asks with the clock's present time, since whether input is blocked depends on the moment.
    static bool InputIsBlocked() { return Core().WorksInProgress().BlockInput(Clock::UtcNow()); }
};

TEST_F(EsportsRoundsTest, ACooldownIsWaitedOutWithInputBlocked) {
    World().network.ReplyOnce(StartPath, 200, Cooldown);
    const auto start = Esports().StartStandardRound();
    // The cooldown lasts 2.5 seconds. At 2.4 the second request must not have gone out yet; at 2.8
    // it has been sent and answered.
    Advance(2.4);
    EXPECT_TRUE(InputIsBlocked());
    EXPECT_EQ(Requests(StartPath).size(), 1);

    Advance(0.4);
    EXPECT_FALSE(InputIsBlocked());
    EXPECT_FALSE(start.Result().RoundId.empty());
    EXPECT_FALSE(Requests(StartPath).at(1).body.Has("intent"));
}

TEST_F(EsportsRoundsTest, AStartGivesUpAfterFiveCooldowns) {
    // The fifth cooldown ends the start instead of being waited out, so exactly five requests are
    // sent.
    for (int reply = 0; reply < 5; ++reply) World().network.ReplyOnce(StartPath, 200, Cooldown);
    EXPECT_EQ(FailureOf(Esports().StartStandardRound()), FatalError());
    EXPECT_EQ(FatalError(), "Could not start a new round - number of attempts exceeded");
    EXPECT_EQ(Requests(StartPath).size(), 5);
}

TEST_F(EsportsRoundsTest, AReplyThatDealsNothingFailsTheStart) {
    // In turn: an empty body, an unknown message, a cooldown without its seconds, and a success
    // without a round.
    for (const char* reply : {"", R"({"msg": "Closed"})", R"({"msg": "Cooldown"})", R"({"msg": "Success"})"}) {
        World().network.ReplyOnce(StartPath, 200, reply);
        EXPECT_TRUE(FailureOf(Esports().RequestStartRound({}))) << reply;
    }
}

TEST_F(EsportsRoundsTest, OnlyAFinishReplyThatNamesTheTicketsChangesThem) {
    const std::string roundId = Await(Esports().StartStandardRound()).RoundId;
    World().network.ReplyOnce(FinishPath, 200, R"({"data": {"totalPlayerTickets": 77}})");
    Await(Esports().FinishStandardRound(roundId, {"left", "right"}, {}));
    EXPECT_EQ(Sdk().Tickets(), 77);
    // ElementsAre compares the order too, so the keys must be sent in this sequence.
    EXPECT_THAT(Requests(FinishPath).at(0).body.AsMap().Keys(),
        testing::ElementsAre("gameId", "platformId", "roundId", "moves", "analyticsData"));

    // An empty reply names no tickets. The finish still completes, and the 77 from the earlier
    // reply stays instead of falling to zero.
    World().network.ReplyOnce(FinishPath, 200, "");
    Await(Esports().FinishStandardRound(roundId, {}, {}));
    EXPECT_EQ(Sdk().Tickets(), 77);
}

} // namespace
} // namespace Orvak::Pelto::Esports
