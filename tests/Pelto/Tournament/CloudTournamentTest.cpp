/*
 * Follows a daily prize draw from start-up through score submission to settlement at midnight, on
 * a simulated clock and backend. Tests write event data to the database or ledger, move time with
 * Advance or Skip, and read the values that CloudTournament publishes. Submitted scores go through
 * ScoreService, and winnings show up in the unclaimed prizes. Totals and jackpot tiers arrive only
 * after EnableListeners(true), so tests that look at them switch it on first.
 */
#include "Pelto/Tournament/CloudTournament.h"

#include "Base/Json.h"
#include "Pelto/Core/EncryptionUtility.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Database/DatabaseUtility.h"
#include "Pelto/Service/ScoreService.h"
#include "support/PrizesFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::Tournament {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// Database path of the draw that is running when a test starts. The id ends in the date, so after
// midnight the current draw has another path.
const std::string Today = "events/velmora-2030-01-15";
constexpr const char* ScorePath = "/submit-score";
/// More than all the rivals have together, many times over.
constexpr int SureWin = 1'000'000;

// The smallest score that can be sent: the inherited tickets plus one member of its own, which
// lets a test see both in the payload.
struct Score final : ScoreService::IScoreData {
    explicit Score(int earned) { tickets = earned; }
    [[nodiscard]] DynamicMap Members() const override { return {{"moves", 12}}; }
};

class CloudTournamentTest : public Testing::PrizesFixture {
protected:
    // Start::Later leaves the call of StartUp to each test, so that one can change the boot
    // configuration beforehand.
    CloudTournamentTest() : PrizesFixture({}, Start::Later) {}

    static CloudTournament& Draw() { return Sdk().CloudTournament(); }
    static Task<> Submit(int tickets) { return Sdk().ScoreService().SubmitScore(Score(tickets)); }

    // Both spans count from the present moment of the simulated clock, and a negative one lies in
    // the past: (-1h, 5s) is an event that has been running for an hour and ends in five seconds.
    static void StoreEvent(const std::string& id, TimeSpan startsIn, TimeSpan endsIn) {
        const auto at = [](TimeSpan span) { return ToUnixMilliseconds(Clock::UtcNow() + span); };
        Store("events/" + id + "/schedule", DynamicMap{{"start", at(startsIn)}, {"end", at(endsIn)}});
    }
};

TEST_F(CloudTournamentTest, TotalsAndTiersAreFollowedOnlyWhileEnabled) {
    StartUp();
    Store(Today + "/stats", DynamicMap{{"scoreSum", 900}, {"players", 3}});
    Store(Today + "/draw/jackpots", Json::Parse(R"([{"count": 2, "amount": 100}, {"count": 1, "amount": 500}])"));
    Advance(1);
    // The draw ends at midnight, twelve hours after the start, and the second that has passed
    // already brings the text down to 11h 59m.
    EXPECT_EQ(Draw().TimeRemaining().Value(), "11h 59m");
    EXPECT_EQ(Draw().TotalTickets().Value(), 0);

    Draw().EnableListeners(true);
    Advance(0.1);
    EXPECT_EQ(Draw().TotalTickets().Value(), 900);
    EXPECT_EQ(Draw().TopJackpotPrize().Value(), 500);
    // 2 * 100 + 1 * 500 = 700. The top prize is the largest amount, although it stands last in the
    // list.
    EXPECT_EQ(Draw().TotalJackpotPrizes().Value(), 700);
    EXPECT_EQ(Draw().TotalRunnerUpPrizes().Value(), 2000);
    EXPECT_EQ(Draw().TournamentData().Value().TotalPrizePool, 0);

    // Clears the sum while the listeners are on and changes the players once they are off. Neither
    // may alter what is shown: 900 and 3 remain.
    Store(Today + "/stats/scoreSum", {});
    Draw().EnableListeners(false);
    Store(Today + "/stats/players", 4);
    EXPECT_EQ(Draw().TotalTickets().Value(), 900);
    EXPECT_EQ(Draw().TotalPlayers().Value(), 3);
}

TEST_F(CloudTournamentTest, AGameWithoutJackpotsHasFixedPrizes) {
    // Has to be in the ledger before StartUp, which brings in the boot configuration.
    World().state.ledger.Set("bootup/gameBootupConfig/hasJackpots", false);
    StartUp();
    Draw().EnableListeners(true);
    Await(Submit(SureWin));
    // The fixed prizes add up to 5000 + 2000 + 1250 = 8250. First place alone is worth 5000, the
    // sum the winner gets at midnight.
    EXPECT_EQ(Draw().TournamentData().Value().TotalPrizePool, 5000 + 4 * 500 + 25 * 50);
    EXPECT_THAT(Draw().JackpotPrizes().Value(), IsEmpty());
    Skip(12h);
    EXPECT_EQ(Prizes().UnclaimedSatsSnapshot(), WelcomeSats + 5000);
}

TEST_F(CloudTournamentTest, AnEventThatIsNotRunningShowsNothing) {
    StartUp();
    Draw().EnableListeners(true);
    // Gives the running draw some tickets and players, so that the zeros below prove that figures
    // were cleared.
    Await(Submit(5));
    StoreEvent("future", 5s, 1h);
    Store("prizeDraws/{game}/0/id", "future");
    // Seven seconds go past the start of "future", yet it still isn't shown: an event that had not
    // begun when its id arrived doesn't turn valid by itself.
    Advance(7);
    EXPECT_FALSE(Draw().IsValid().Value());
    EXPECT_EQ(Draw().PlayerTickets().Value(), 0);
    EXPECT_EQ(Draw().TotalPlayers().Value(), 0);
    EXPECT_THAT(Draw().JackpotPrizes().Value(), IsEmpty());

    StoreEvent("brief", -1h, 5s);
    Store("prizeDraws/{game}/0/id", "brief");
    EXPECT_TRUE(Draw().IsValid().Value());
    // The end, in contrast, is noticed as time passes: "brief" was valid at once and stops being
    // so after its five seconds.
    Advance(7);
    EXPECT_FALSE(Draw().IsValid().Value());

    const auto root = DatabaseUtility::DefaultDatabaseRootReference();
    EXPECT_TRUE(Await(TournamentData::ValidateEventId(root, "future")));
    // A schedule whose end is no number makes validation return false and file a report; it
    // doesn't throw.
    Store("events/future/schedule/end", "never");
    EXPECT_FALSE(Await(TournamentData::ValidateEventId(root, "future")));
    EXPECT_THAT(Reports(), ElementsAre(StartsWith("Failed to validate eventId: ")));
}

TEST_F(CloudTournamentTest, AScoreShowsAtOnceAndIsCreditedOnceThoughItsReplyIsLost) {
    StartUp();
    const Dynamic before = Stored(Today + "/stats");
    // Keeps the reply back, so the twelve tickets seen half a second later can only come from the
    // client's own raise.
    World().network.Hold(ScorePath);
    const Task<> first = Submit(12);
    Advance(0.5);
    EXPECT_EQ(Sdk().Tickets(), 12);
    World().network.Release();
    Await(first);
    // The score travels encrypted as the first element of the data list, and the passphrase from
    // the configuration must turn it back into the exact JSON.
    const std::string cipherText = Requests(ScorePath).at(0).body["data"].AsList().at(0).AsString();
    EXPECT_EQ(
        EncryptionUtility::AesDecrypt(cipherText, Core().PeltoConfig().Passphrase()), R"({"tickets":12,"moves":12})");

    World().network.LoseReply(ScorePath);
    Await(Submit(12));
    // One request for the first score and two for the second, whose reply was lost. The sum still
    // grows by 24 and not by 36, and the player is counted once.
    EXPECT_THAT(Requests(ScorePath), SizeIs(3));
    EXPECT_EQ(Sdk().Tickets(), 24);
    EXPECT_EQ(Stored(Today + "/stats/scoreSum"), before["scoreSum"].AsInt() + 24);
    EXPECT_EQ(Stored(Today + "/stats/players"), before["players"].AsInt() + 1);

    RestartRun();
    StartUp();
    EXPECT_EQ(Sdk().Tickets(), 24);
}

TEST_F(CloudTournamentTest, OnlyATotalInTheReplyTakesTheRaiseBack) {
    StartUp();
    // Each row starts at 20 and submits 5, which shows 25 at once. A total in the reply replaces
    // that, here with 24. Without one the raise stays, even where the submission fails.
    const std::tuple<int, std::string, bool, int> cases[] = {
        {200, R"({"data": {"totalPlayerTickets": 24}})", false, 24},
        {200, R"({"data": {}})", false, 25},
        {200, "{}", true, 25},
        {500, "", true, 25},
    };
    for (const auto& [status, body, fails, tickets] : cases) {
        // Puts the count back to 20, since the row before has left 24 or 25.
        Draw().RefreshPlayerTickets(20);
        World().network.ReplyOnce(ScorePath, status, body);
        EXPECT_EQ(FailureOf(Submit(5)).has_value(), fails) << body;
        EXPECT_EQ(Sdk().Tickets(), tickets) << body;
    }
}

TEST_F(CloudTournamentTest, AtMidnightTheDrawIsSettledAndTheNextOneFollowed) {
    StartUp();
    Draw().EnableListeners(true);
    Await(Submit(SureWin));
    // Read before midnight, because afterwards the published prizes belong to the next draw.
    const std::int64_t jackpot = Draw().TopJackpotPrize().Value();
    Skip(12h - 1min);
    // One minute before the end nothing but the welcome gift may be there.
    EXPECT_EQ(Prizes().UnclaimedSatsSnapshot(), WelcomeSats);

    Skip(1min);
    EXPECT_EQ(Prizes().UnclaimedSatsSnapshot(), WelcomeSats + jackpot);
    EXPECT_EQ(Draw().EventIdData().Value().EventId, "velmora-2030-01-16");
    EXPECT_TRUE(Draw().IsValid().Value());
    EXPECT_EQ(Sdk().Tickets(), 0);
    // The new draw's total must not carry over the winning score of the old one.
    EXPECT_LT(Draw().TotalTickets().Value(), SureWin);

    // Without tickets there is nothing to win.
    Await(Submit(0));
    Skip(24h);
    EXPECT_EQ(Prizes().UnclaimedSatsSnapshot(), WelcomeSats + jackpot);
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(CloudTournamentTest, ADrawThatEndedWhileTheGameWasClosedIsSettledOnce) {
    StartUp();
    Await(Submit(SureWin));
    // Three days from the 15th lead to the 18th, so the player's draw and the ones after it have
    // ended before the next launch.
    Runtime::Current().Skip(72h);
    for (int launch = 0; launch < 2; ++launch) {
        RestartRun();
        StartUp();
        // The two prizes are the welcome gift and the win. The second launch must find the same
        // two, or the draw would have been paid twice.
        EXPECT_THAT(Prizes().ActiveUnclaimedPrizes().Value(), SizeIs(2));
        EXPECT_EQ(Draw().EventIdData().Value().EventId, "velmora-2030-01-18");
    }
    EXPECT_EQ(Events("pelto_initialize").back()["sats_to_collect"], Prizes().UnclaimedSatsSnapshot());
}

} // namespace
} // namespace Orvak::Pelto::Tournament
