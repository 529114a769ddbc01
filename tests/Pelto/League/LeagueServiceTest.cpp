/*
 * Plays through leagues with the whole SDK running against a simulated server and store. Start-up
 * is delayed so that a test can first set the configuration or queue a reply. Join then starts the
 * SDK and assigns the player to a group, which the helpers that store a group or play attempts
 * rely on. Time moves only when a test moves it, and NextStep tells which action the service
 * offers at that moment.
 */
#include "Pelto/League/LeagueService.h"

#include "Base/Json.h"
#include "Base/Text.h"
#include "Pelto/Core/PeltoConfig.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::League {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class LeagueServiceTest : public Testing::SignedInFixture {
protected:
    LeagueServiceTest() : SignedInFixture({}, Start::Later) {}

    static LeagueService& Leagues() { return Sdk().LeagueService(); }

    static void StartWithLeagues() {
        PeltoConfig::Override({{"gameSupportsLeagues", "1"}});
        StartUp();
    }

    static void Join() {
        StartWithLeagues();
        Await(Leagues().AssignDailyGroup());
        // Lets slightly more than a second pass, so that whatever is refreshed once a second has
        // caught up. The other helpers do the same.
        Advance(1.1);
    }

    // Overwrites the player's own group in the store, putting the real user id wherever the JSON
    // says {uid}. The player must have joined, because the path is taken from the current league's
    // metadata.
    static void StoreGroup(const std::string& json) {
        const DailyGroupMetadata group = Leagues().CurrentLeagueMetadata().Value()->dailyGroup;
        World().state.esports.Set(
            "dailyGroups/velmora/" + group.dayId + "/" + group.id, Json::Parse(Text::Replace(json, "{uid}", UserId())));
        Advance(1.1);
    }

    // Jumps the clock and then runs on for 1.1 seconds, so the total is slightly more than the
    // span.
    static void Skip(TimeSpan span) {
        Runtime::Current().Skip(span);
        Advance(1.1);
    }

    // Turns the callback that the service picks into a short text, which stays empty if none is
    // called. When an attempt is available its data is also kept in _attempt, from where
    // PlayAttempts starts it.
    std::string NextStep() {
        std::string step;
        Leagues().RequestNextAttemptAction({
            .JoinLeague = [&] { step = "join"; },
            .AttemptAvailable = [&](const auto& data) { step = (_attempt = data).AttemptId; },
            .WaitForNextRound =
                [&](const auto& data) { step = "wait for " + FormatTime(data.CurrentRoundEndDate, "%H:%M"); },
            .LeagueComplete = [&](const auto& data) { step = "missed " + std::to_string(data.MissedAttemptsCount); },
            .ViewResults = [&](const auto& data) { step = "results of " + data.LeagueDisplayId; },
        });
        return step;
    }

    void PlayAttempts(int first, int last) {
        for (int number = first; number <= last; ++number) {
            // More than a check: this call fetches the attempt that is started next. A failed
            // ASSERT leaves only this helper, not the test that called it.
            ASSERT_EQ(NextStep(), "attempt" + std::to_string(number));
            const auto round = Await(Leagues().StartLeagueAttempt(_attempt));
            Await(Leagues().FinishLeagueAttempt(round.RoundId, {}, {{"score", 100 * number}}));
            Advance(1.1);
        }
    }

    static std::string Description() { return Leagues().LeaguePlayers().PlayerAttemptDescription().Value(); }

    AttemptAvailableData _attempt;
};

TEST_F(LeagueServiceTest, AGameWithoutLeaguesNeverAsksForThem) {
    StartUp();
    EXPECT_FALSE(Leagues().HasLeagues().Value());
    EXPECT_THAT(Requests("/leagues-config"), IsEmpty());
    EXPECT_THAT(Requests("/league-data"), IsEmpty());
}

TEST_F(LeagueServiceTest, TheStartUpFailsWithoutALadder) {
    // Must be queued before the start-up, which is when the ladder is requested. The failure
    // stands in the body, while the HTTP status is 200.
    World().network.ReplyOnce("/leagues-config", 200, R"({"status": 500})");
    EXPECT_ANY_THROW(StartWithLeagues());
    EXPECT_EQ(FatalError(), "The leagues could not be loaded.");
}

TEST_F(LeagueServiceTest, ARefusedAssignmentYieldsNoLeague) {
    StartWithLeagues();
    // The first reply does name a league, but its status in the body refuses the assignment. The
    // second is empty. Either way the player can still join.
    for (const char* reply : {R"({"status": 404, "data": {"leagueId": "league-green"}})", ""}) {
        World().network.ReplyOnce("/assign-daily-group", 200, reply);
        EXPECT_FALSE(Await(Leagues().AssignDailyGroup()).has_value());
        EXPECT_EQ(NextStep(), "join");
    }
}

TEST_F(LeagueServiceTest, TheNextStepFollowsTheDay) {
    Join();
    EXPECT_EQ(Description(), "Play your first attempt");
    // The run starts at noon, within the second period, so attempt 4 is the first on offer and 1
    // to 3 are already missed.
    PlayAttempts(4, 6);
    EXPECT_EQ(NextStep(), "wait for 16:00");
    EXPECT_EQ(Description(), "Next round in 3h 59m");
    EXPECT_FALSE(Leagues().CanTakeAction().Value());

    Skip(4h);
    EXPECT_EQ(Description(), "League ends in 7h 59m");
    PlayAttempts(7, 9);
    EXPECT_EQ(NextStep(), "missed 3");
    EXPECT_EQ(Description(), "You missed 3 attempts");
    // Attempt n scores 100 times n, so the daily best is 900 and the three best attempts are 900,
    // 800 and 700.
    EXPECT_EQ(Leagues().CurrentPlayer().Value()->LeagueScore(), 900 + 900 + 800 + 700);

    // Passes midnight, which ends the league's day and turns the next step into its results.
    Skip(8h);
    EXPECT_EQ(NextStep(), "results of green");
    EXPECT_TRUE(Leagues().CanTakeAction().Value());
    Leagues().RequestStartFirstAttemptPopup(false);
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(LeagueServiceTest, StandingsGoByScoreThenSecondOfJoiningThenIdAndSurviveABadSnapshot) {
    Join();
    StoreGroup(
        R"({"members": {"{uid}": {"joinedAt": 9000}, "b": {"joinedAt": 1100}, "a": {"joinedAt": 1900}, "z": {"joinedAt": 20000}},
        "records": {"z": {"dailyBestScore": 1, "vip": true}, "{uid}": {"vip": true}, "stranger": {"dailyBestScore": 50}}})");
    const auto members = Leagues().LeaguePlayers().Members().Value();
    const auto is = [](const std::string& id) { return Pointee(Property(&IDailyGroupMember::UserId, id)); };
    ASSERT_THAT(members, ElementsAre(is("z"), is("a"), is("b"), is(UserId())));
    EXPECT_EQ(Leagues().PlayerPosition().Value(), 4);
    EXPECT_TRUE(members[0]->IsVip());
    EXPECT_FALSE(members[3]->IsVip()) << "The store decides for the player.";

    // The joining time is not a number, so the snapshot is reported as fatal and the previous
    // standings stay in place.
    StoreGroup(R"({"members": {"{uid}": {"joinedAt": "yesterday"}}})");
    EXPECT_THAT(FatalError(), Not(IsEmpty()));
    EXPECT_EQ(Leagues().LeaguePlayers().Members().Value(), members);
    EXPECT_EQ(Leagues().PlayerPosition().Value(), 4);
}

TEST_F(LeagueServiceTest, ARefusedAttemptEndsInTheFatalAlert) {
    Join();
    // Attempt 9 belongs to the period from 16:00, and it is only noon.
    EXPECT_TRUE(FailureOf(Leagues().StartLeagueAttempt({.AttemptNumber = 9, .AttemptId = "attempt9"})));
    EXPECT_EQ(FatalError(), "Could not start a new league round: This attempt is not open");
}

TEST_F(LeagueServiceTest, OnlyTheFirstPluginIsKept) {
    struct Plugin final : ILeaguePlugin {
        void RequestStartFirstAttempt(bool, const AttemptAvailableData&) override {}
        DisplayMetadata DisplayMetadataForId(const std::string&) override { return {}; }
        Engine::Sprite SpriteAssetForId(const std::string&, LeagueIconType) override { return {}; }
    };
    const auto first = std::make_shared<Plugin>();
    // A null plugin is reported but does not take the place, so the next one is still accepted.
    // The third call is reported and changes nothing.
    Leagues().SetLeaguePlugin(nullptr);
    Leagues().SetLeaguePlugin(first);
    Leagues().SetLeaguePlugin(std::make_shared<Plugin>());
    EXPECT_EQ(&Leagues().LeaguePlugin(), first.get());
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr("League plugin null"), HasSubstr("League plugin already set")));
}

} // namespace
} // namespace Orvak::Pelto::League
