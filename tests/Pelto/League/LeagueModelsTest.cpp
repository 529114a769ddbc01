/*
 * Checks the league models without a server: the ladder of leagues, promotion zones, the daily
 * clock, and the nine attempts of a member. Records are parsed from JSON literals, and times are
 * offsets from one fixed midnight. Grids and verdicts are turned into strings with one letter per
 * entry, so that a whole row can be compared at once.
 */
#include "Base/Json.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/League/Models/AttemptEvents.h"
#include "Pelto/League/Models/DailyGroupMember.h"
#include "Pelto/League/Models/LeaguesConfiguration.h"
#include "support/RunFixture.h"

namespace Orvak::Pelto::League {
namespace {

using namespace std::chrono_literals;
using Period = LeagueTime::Period;

class LeagueModelsTest : public Testing::RunFixture {
protected:
    // The run starts at noon, so this is the beginning of its day.
    static constexpr DateTime Midnight = StartTime - 12h;

    static DataObject Record(std::string_view json) { return DataObject(Json::Parse(json)); }

    /// A letter for each attempt: available, blocked, missed or posted.
    static std::string Letters(const AttemptGrid& grid) {
        std::string letters;
        // Indexes the letters by the numeric value of the state, so they must follow the order of
        // the enumerators. A new state needs a letter here.
        for (const AttemptState state : grid) letters += "abmp"[static_cast<int>(state)];
        return letters;
    }
};

TEST_F(LeagueModelsTest, TheLadderKeepsTheTextOrderOfItsKeysAndNumbersFromTheTop) {
    const auto league = [](const std::string& id) {
        return Json::Parse(R"({"rewards": {"ticketMultiplier": 1.5}, "transitions": {"members10": {"promote": 3}}})")
            .Set("leagueId", id);
    };
    // The entries are given out of order on purpose. Sorted as text the keys run league0,
    // league10, league2, so the ids run a, c, b. League numbers count from 1 at the top, which is
    // the last key, so b is number 1.
    const LeaguesConfiguration ladder(
        DataObject(DynamicMap{{"league2", league("b")}, {"league10", league("c")}, {"league0", league("a")}}));

    EXPECT_EQ(ladder.Configuration()[1].LeagueId, "c");
    EXPECT_EQ(ladder.ConfigurationReverseOrder()[1].LeagueId, "b");
    EXPECT_EQ(ladder.LeagueNumberForId("b"), 1);
    // An unknown id gets the number 3, the count of leagues, which places it at the bottom. Its
    // configuration falls back to a multiplier of 1.
    EXPECT_EQ(ladder.LeagueNumberForId("unknown"), 3);
    EXPECT_EQ(ladder.ConfigForId("a").TicketMultiplier, 1.5f);
    EXPECT_EQ(ladder.ConfigForId("unknown").TicketMultiplier, 1);
    EXPECT_EQ(ladder.ConfigForId("a").TransitionForMemberCount(10).Promote, 3);
    EXPECT_EQ(ladder.ConfigForId("a").TransitionForMemberCount(9).Promote, 0);
}

TEST_F(LeagueModelsTest, AMalformedLeagueFailsTheLadder) {
    // The first lacks the rewards, the second the transitions, and the third names the member
    // count 5 twice, since the leading zero does not make another number.
    for (const char* json : {
             R"({"league0": {"transitions": {}}})",
             R"({"league0": {"rewards": {}}})",
             R"({"league0": {"rewards": {}, "transitions": {"members5": {}, "members05": {}}}})",
         }) {
        EXPECT_THROW(LeaguesConfiguration{Record(json)}, FormatException) << json;
    }
}

TEST_F(LeagueModelsTest, PromotionWinsWhereTheZonesOverlap) {
    const auto verdicts = [](LeagueTransition transition, int count) {
        std::string signs;
        // Positions count from 1. The sign is chosen by the numeric value of the action: up, stay,
        // down.
        for (int position = 1; position <= count; ++position)
            signs += "+=-"[static_cast<int>(transition.ActionForPosition(position, count))];
        return signs;
    };
    EXPECT_EQ(verdicts({3, 2}, 10), "+++=====--");
    // With three players the top two and the bottom two share position 2, and promotion takes it.
    EXPECT_EQ(verdicts({2, 2}, 3), "++-");
    EXPECT_EQ(verdicts({}, 3), "===");
}

TEST_F(LeagueModelsTest, TheClockCountsToTheEndOfThePeriodOrForAVipOfTheDay) {
    const struct {
        TimeSpan time;
        bool isVip;
        Period period;
        TimeSpan remaining;
    } cases[] = {
        {0h, false, Period::First, 8h},
        {8h, false, Period::First, 0h},
        {8h + 1us, false, Period::Second, 8h - 1us},
        {15h, true, Period::Second, 9h},
        {24h - 1s, false, Period::Third, 1s},
    };
    // A period includes its end: at exactly 8h the first still runs with nothing remaining, and
    // one microsecond later the second has begun. A VIP at 15h is in the second period too, but
    // counts 9 hours to midnight instead of 1 to the period's end.
    for (const auto& [time, isVip, period, remaining] : cases) {
        const LeagueTime clock(Observable::Just(Midnight + time), Observable::Just(isVip));
        EXPECT_EQ(clock.CurrentDay().Value(), "2030-01-15");
        EXPECT_EQ(clock.CurrentPeriod().Value(), period) << TotalHours(time);
        EXPECT_EQ(clock.CurrentPeriodTimeRemaining().Value(), remaining) << TotalHours(time);
    }
    EXPECT_EQ(LeagueTime::PeriodIntervalDisplay(Period::Third), "4pm - 12am");
}

TEST_F(LeagueModelsTest, AttemptsOpenInTheirPeriodAndTheThreeBestCount) {
    DailyGroupMember member("ada", Period::Limbo);
    EXPECT_EQ(Letters(member.Grid()), "mmmmmmmmm");
    member.SetPeriod(Period::Second);
    // Each period owns three attempts: those of earlier periods are missed, those of later ones
    // blocked.
    EXPECT_EQ(Letters(member.Grid()), "mmmaaabbb");

    member.SetRecord(Record(R"({"dailyBestScore": 3000, "attempts": {
        "attempt1": {"score": 700}, "attempt2": {"score": 1200}, "attempt4": {"startedAt": 1}, "attempt5": {"score": 700},
        "attempt9": {"score": 700}, "attempt10": {"score": 9000}, "attemptX": {"score": 9000}}})"));
    // Attempt 4 was started but has no score, so it shows as missed although its period is open.
    // Attempt 9 has a score and shows as posted although its period is still to come. The keys for
    // 10 and X do not reach the grid.
    EXPECT_EQ(Letters(member.Grid()), "ppmmpabbp");
    EXPECT_EQ(member.AttemptBestScores().text, "(1,200 + 700 + 700)");
    // The daily best plus the three best attempts: 3000 + 1200 + 700 + 700.
    EXPECT_EQ(member.LeagueScore(), 5600);
    // Attempts 1, 5 and 9 all scored 700, but only two places are left beside the 1200. The
    // earlier attempts win the tie.
    EXPECT_TRUE(member.Attempts()[4].IsTopScore());
    EXPECT_FALSE(member.Attempts()[8].IsTopScore());
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Failed to parse database key number: attemptX"));

    EXPECT_TRUE(member.UpdateVipStatus(true));
    // VIP status opens the attempts of every period, so 3, 7 and 8 become available. Attempt 4
    // stays missed, because it has already been started.
    EXPECT_EQ(Letters(member.Grid()), "ppampaaap");
}

TEST_F(LeagueModelsTest, ALocalAttemptShowsAsMissedUntilItIsFinishedInTime) {
    const auto start = [](const char* roundId, int number) {
        return StartAttemptEvent{roundId, {.AttemptNumber = number,
                                              .CurrentRoundEndDate = Midnight + 8h,
                                              .LeagueEndDate = Midnight + 24h,
                                              .CurrentDay = "today"}};
    };
    AttemptEvents events;
    for (const IAttemptEvent& event :
        std::vector<IAttemptEvent>{start("in time", 1), FinishAttemptEvent{"in time", Midnight + 8h}, start("late", 2),
            FinishAttemptEvent{"late", Midnight + 8h + 1s}, start("open", 3), start("no such attempt", 10),
            FinishAttemptEvent{"never started"}}) {
        events.Add(event);
    }
    const AttemptGrid untouched(9, AttemptState::Available);
    EXPECT_EQ(Letters(events.Overlay(untouched, "today", false)), "pmmaaaaaa");
    // With the last argument true the round's end no longer counts against the late attempt, so it
    // is posted. The one never finished stays missed.
    EXPECT_EQ(Letters(events.Overlay(untouched, "today", true)), "ppmaaaaaa");
    EXPECT_EQ(Letters(events.Overlay(untouched, "tomorrow", false)), "aaaaaaaaa");
}

} // namespace
} // namespace Orvak::Pelto::League
