#include "Sandbox/Backend/Features/Leagues.h"
#include "Sandbox/Backend/Features/Inventory.h"
#include "support/SandboxFixture.h"

namespace Orvak::Sandbox {
namespace {

using namespace std::chrono_literals;

class LeaguesTest : public Testing::SandboxFixture {
protected:
    static Dynamic LeagueData() { return Get("/user/games/velmora/league-data").json; }
    static Dynamic Assign() { return Post("/user/assign-daily-group").Data(); }
    static void Skip(TimeSpan span) { Runtime::Current().Skip(span); }

    static Dynamic Start(const std::string& attemptId) {
        return Post(
            "/user/start-round", {{"intent", DynamicMap{{"type", "dailyGroupAttempt"}, {"attemptId", attemptId}}}})
            .json;
    }

    static Answer Finish(const Dynamic& started, int score) {
        return Post("/user/finish-round",
            {{"roundId", started["data"]["roundId"]}, {"analyticsData", DynamicMap{{"score", score}}}});
    }

    static Dynamic OwnRecord() {
        const Dynamic group = LeagueData()["data"]["dailyGroup"];
        return State().esports.Get(
            "dailyGroups/velmora/" + group["dayId"].AsString() + "/" + group["id"].AsString() + "/records/" + UserId());
    }

    /// Ends the day first or last, and returns the next day's league.
    static std::string PlayDay(bool wins) {
        if (wins) Finish(Start("attempt4"), 100'000);
        Skip(24h);
        return Assign()["leagueId"].AsString();
    }
};

TEST_F(LeaguesTest, AGroupStaysThePlayersUntilAnotherDaysIsAssigned) {
    EXPECT_EQ(LeagueData()["status"], 404);
    const Dynamic first = Assign();
    EXPECT_EQ(Assign(), first);
    Skip(24h);
    EXPECT_EQ(LeagueData()["data"], first);
    EXPECT_NE(Start("attempt4")["msg"], "Success");
    EXPECT_EQ(Assign()["dailyGroup"]["dayId"], "2030-01-16");
}

TEST_F(LeaguesTest, PlayersMoveAlongTheLadderAndWinASpinForStayingAtItsTop) {
    const std::string spins = EsportsBankPath(UserId()) + "/avatarSpins";
    State().esports.Set(spins, 0);
    Assign();
    EXPECT_EQ(PlayDay(false), "league-green");
    for (const std::string next : {"blue", "orange", "yellow", "purple", "pink", "pink"})
        EXPECT_EQ(PlayDay(true), "league-" + next);
    Assign();
    EXPECT_EQ(PlayDay(false), "league-purple");
    EXPECT_EQ(State().esports.Get(spins), 1);
}

TEST_F(LeaguesTest, RepeatedRequestsDealAndPayARoundOnce) {
    Assign();
    const Dynamic started = Start("attempt4");
    EXPECT_EQ(Start("attempt4"), started);
    EXPECT_EQ(Finish(started, 2000).Data()["totalPlayerTickets"], 100);
    EXPECT_EQ(Finish(started, 9000).Data()["totalPlayerTickets"], 100);
    EXPECT_EQ(OwnRecord()["attempts"]["attempt4"]["score"], 2000);
    EXPECT_EQ(OwnRecord()["dailyBestScore"], 2000);

    EXPECT_EQ(Start("attempt5")["msg"], "Cooldown");
    Skip(3s);
    EXPECT_EQ(Start("attempt4")["msg"], "This attempt has been taken");
    const Dynamic adas = Start("attempt5");
    Join("ben");
    EXPECT_EQ(Finish(adas, 2000).status, 404);
}

TEST_F(LeaguesTest, AStartKeepsLittleOfItsRequest) {
    Assign();
    const std::string megabyte(1'000'000, 'a');
    const auto kept = [] { return Json::Write(State().ledger.Get("players/" + UserId())).size(); };
    struct Case {
        std::string name;
        DynamicMap body;
        int status; ///< Of the envelope, as clients read it.
    };
    const Case cases[] = {
        {"a long member", {{"notes", megabyte}}, 200},
        {"a long intent",
            {{"intent", DynamicMap{{"type", "dailyGroupAttempt"}, {"attemptId", "attempt4"}, {"notes", megabyte}}}},
            400},
        {"a short intent", {{"intent", DynamicMap{{"type", "dailyGroupAttempt"}, {"attemptId", "attempt4"}}}}, 200},
    };
    for (const Case& each : cases) {
        const Answer started = Post("/user/start-round", each.body);
        EXPECT_EQ(started.json["status"].IntOr(started.status), each.status) << each.name;
        EXPECT_LT(kept(), 4096U) << each.name;
        if (each.status == 200) EXPECT_EQ(Post("/user/start-round", each.body).json, started.json) << each.name;
    }

    // A start that an earlier build kept whole is still known as a repeat.
    const DynamicMap standard{{"notes", "kept whole"}};
    const Dynamic dealt = Post("/user/start-round", standard).json;
    State().ledger.Set("players/" + UserId() + "/lastRound/signature", LeagueDay() + Json::Write(standard));
    EXPECT_EQ(Post("/user/start-round", standard).json, dealt);
}

TEST_F(LeaguesTest, OnlyAVipPlaysOutsideAnAttemptsPeriod) {
    Assign();
    EXPECT_EQ(Start("attempt7")["msg"], "This attempt is not open");
    const Dynamic late = Start("attempt4");
    Skip(4h);
    Finish(late, 500);
    EXPECT_FALSE(OwnRecord()["attempts"]["attempt4"].Has("score"));

    Skip(3s);
    State().device.Set("membership/expiresAt", ToUnixMilliseconds(Clock::UtcNow() + 1h));
    Finish(Start("attempt1"), 500);
    EXPECT_EQ(OwnRecord()["attempts"]["attempt1"]["score"], 500);
}

} // namespace
} // namespace Orvak::Sandbox
