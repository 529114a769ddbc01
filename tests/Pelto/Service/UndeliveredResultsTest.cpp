/*
 * Checks that results which the server failed to take are kept on disk and sent again at the next
 * start, for the player who earned them. The outbox tests call Outbox directly, and the others
 * send a level score or a finished round, end the run with RestartRun and call StartUp. The
 * sandbox's server state and its record of requests outlive the restart, so tickets and requests
 * are compared before and after it.
 */
#include "Base/Files.h"
#include "Pelto/Core/Outbox.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/Service/ScoreService.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "support/RunFixture.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto {
namespace {

using namespace testing;

struct Score final : ScoreService::IScoreData {
    Score() { tickets = 3; }
};

/// A level's score and a round's finish, each with the tickets that it adds to the day's draw.
struct Result {
    // Used both to script a failing answer and to count the requests.
    const char* path;
    // Finds its service when it is called and not when the Result is made, because one Result is
    // sent again after the run has been restarted.
    std::function<Task<>()> send;
    int tickets;
};

Result LevelScore() {
    return {"/api/v0/submit-score", [] { return PeltoSDK::Instance().ScoreService().SubmitScore(Score()); }, 3};
}

/// A round of 900 points, at 20 points a ticket.
Result FinishedRound() {
    // 900 / 20 gives the 45 tickets. The round is started first to get its id, and as the path is
    // that of the finish, a scripted failure does not touch the start.
    return {"/user/finish-round",
        []() -> Task<> {
            Esports::EsportsService& esports = PeltoSDK::Instance().EsportsService();
            const auto round = co_await esports.RequestStartRound({});
            co_await esports.FinishStandardRound(round.RoundId, {"shot"}, {{"score", 900}});
        },
        45};
}

class UndeliveredResultsTest : public Testing::SignedInFixture {
protected:
    static Dynamic Tickets() { return Stored("events/velmora-2030-01-15/entries/{uid}/score"); }
};

class OutboxTest : public Testing::RunFixture {};

TEST_F(OutboxTest, ALetterIsOnDiskWhenKeepReturnsAndBelongsToItsPlayerAlone) {
    const Outbox::Letter letter = Outbox::Keep("ada", "scores", DynamicMap{{"tickets", 3}});
    EXPECT_THAT(Files::Read(DataFolder() / "preferences.json").value_or(""), HasSubstr(letter.id));
    // The same content for the same player and kind is kept once, under the id that it already
    // has.
    EXPECT_EQ(Outbox::Keep("ada", "scores", DynamicMap{{"tickets", 3}}).id, letter.id);
    EXPECT_THAT(Outbox::Letters("ada", "scores"), SizeIs(1));
    EXPECT_THAT(Outbox::Letters("ben", "scores"), IsEmpty());
    EXPECT_THAT(Outbox::Letters("ada", "rounds"), IsEmpty());

    Outbox::Remove("ada", "scores", letter.id);
    EXPECT_THAT(Outbox::Letters("ada", "scores"), IsEmpty());
    // The removal is on disk as well when Remove returns, so a restart does not bring the letter
    // back.
    EXPECT_THAT(Files::Read(DataFolder() / "preferences.json").value_or(""), Not(HasSubstr(letter.id)));
}

TEST_F(OutboxTest, WithNobodySignedInNothingIsKept) {
    const Outbox::Letter letter = Outbox::Keep("", "scores", DynamicMap{{"tickets", 3}});
    EXPECT_EQ(letter.id, "");
    // The content is still handed back, so a sender can go on with the letter although nothing was
    // stored.
    EXPECT_EQ(letter.content["tickets"].IntOr(), 3);
    EXPECT_THAT(Files::Read(DataFolder() / "preferences.json").value_or(""), Not(HasSubstr("outbox")));
    EXPECT_THAT(Outbox::Letters("", "scores"), IsEmpty());
}

TEST_F(UndeliveredResultsTest, ANextStartSendsAgainOnlyWhatTheServerFailedToTake) {
    struct Case {
        int status;
        bool isSentAgain;
    };
    // A refusal of the request is the server's last word; its own failure undid what the request did.
    constexpr Case cases[] = {{200, false}, {400, false}, {403, false}, {500, true}};
    for (const Result& result : {LevelScore(), FinishedRound()}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{} answered {}", result.path, each.status));
            const std::int64_t before = Tickets().Int64Or();
            // The scripted answer takes the place of the server's own handling, so a failed send
            // adds no tickets. It serves one request, and what is sent after the restart is
            // handled normally.
            if (each.status != 200) World().network.ReplyOnce(result.path, each.status, R"({"status": 0})");
            const Task<> sent = result.send();
            EXPECT_EQ(FailureOf(sent).has_value(), each.status != 200);
            // Counted after the first send, so the difference below is what the new start sent.
            const std::size_t sentBefore = Requests(result.path).size();

            RestartRun();
            StartUp();
            EXPECT_EQ(Requests(result.path).size() - sentBefore, each.isSentAgain ? 1u : 0u);
            // After a 200 the tickets come from the first send and after a 500 from the second. A
            // 400 or 403 leaves the draw as it was.
            EXPECT_EQ(Tickets().Int64Or() - before, each.status == 200 || each.isSentAgain ? result.tickets : 0);
        }
    }
}

TEST_F(UndeliveredResultsTest, AScoreThatTheServerTookBeforeTheRunEndedIsShownOnceAtTheNextStart) {
    // The server takes the kept score, and the run ends before the client hears of it.
    const ScoreService::KeptScore kept = Services().ScoreService().Keep(Score());
    // Sends the kept body past the ScoreService, so the letter stays in the outbox although the
    // server has counted it.
    Await(Backend::Call(Core(), {.uri = "/api/v0/submit-score?buildType=play", .body = kept.letter.content["body"]}));
    ASSERT_EQ(Tickets(), 3);

    RestartRun();
    std::vector<int> shown;
    SubscriptionGroup group;
    // Subscribed before StartUp to catch each count on the way. The same score is sent a second
    // time and must not show as 3 + 3 = 6, not even for a moment.
    Services().CloudTournament().PlayerTickets().Subscribe([&](int tickets) { shown.push_back(tickets); }).AddTo(group);
    StartUp();
    EXPECT_THAT(Requests("/api/v0/submit-score"), SizeIs(2));
    EXPECT_EQ(Tickets(), 3);
    EXPECT_THAT(shown, Each(Le(3)));
    EXPECT_EQ(shown.back(), 3);
}

TEST_F(UndeliveredResultsTest, WhatAPlayerWonWaitsForThatPlayerWhoeverSignsInMeanwhile) {
    for (const Result& result : {LevelScore(), FinishedRound()}) {
        SCOPED_TRACE(result.path);
        const std::string ada = UserId();
        const std::int64_t before = Tickets().Int64Or();
        World().network.ReplyOnce(result.path, 500, R"({"status": 500})");
        EXPECT_TRUE(FailureOf(result.send()).has_value());
        const std::size_t sentBefore = Requests(result.path).size();

        RestartRun();
        World().cloud.Auth().SignOut();
        SignIn("ben");
        StartUp();
        EXPECT_EQ(Requests(result.path).size(), sentBefore);
        // Ben has no entry in the draw at all, so Ada's result was not credited to him.
        EXPECT_EQ(Tickets(), Dynamic());

        RestartRun();
        World().cloud.Auth().SignOut();
        SignIn("ada");
        StartUp();
        // The result is kept under the user id, so the checks below mean something only if signing
        // in again gives the same one.
        ASSERT_EQ(UserId(), ada);
        EXPECT_EQ(Requests(result.path).size() - sentBefore, 1u);
        EXPECT_EQ(Tickets().Int64Or() - before, result.tickets);
    }
}

} // namespace
} // namespace Orvak::Pelto
