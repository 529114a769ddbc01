/*
 * Places players in a group for the day, records their league attempts and moves them up or down
 * when they ask for a new group. The group that DailyGroup::Of finds is the shared state: an old
 * one stays in force until AssignDailyGroup settles it and founds the next. A league round passes
 * through StartLeagueAttempt and later FinishLeagueAttempt, and both check the day and the open
 * period, since either may change while the round is played.
 */
#include "Sandbox/Backend/Features/Leagues.h"

#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Backend/Features/DailyGroup.h"
#include "Sandbox/Backend/Features/Inventory.h"

namespace Orvak::Sandbox {
namespace {

int GroupSize() {
    return Seed("Leagues").At("groupSize").AsInt();
}

std::string LeagueId(const Dynamic& league) {
    return "league-" + league.At("displayId").AsString();
}

/// The phone's store keeps the membership, as a real one does.
bool IsVip(const Backend& backend) {
    // Membership ends by itself once the clock reaches the expiry; nothing has to clear the stored
    // value.
    return backend.state.device.Get("membership/expiresAt").Int64Or() > Backend::Now();
}

void CheckGame(const Backend& backend, const Request& request) {
    if (request.Parameter("gameId") != backend.game.gameId) Refuse(404, "Unknown game");
}

Reply DescribeLadder(Backend& backend, const Request& request) {
    CheckGame(backend, request);
    DynamicMap ladder;
    for (const Dynamic& league : DailyGroup::Ladder()) {
        const DynamicMap transition{{"promote", league.At("promote")}, {"relegate", league.At("relegate")}};
        const DynamicMap entry{
            {"leagueId", LeagueId(league)},
            {"displayId", league.At("displayId")},
            {"rewards", DynamicMap{{"ticketMultiplier", league.At("ticketMultiplier")}}},
            {"transitions", DynamicMap{{fmt::format("members{}", GroupSize()), transition}}},
        };
        // The size is read before the entry is added, so the keys run league0, league1 and so on
        // in ladder order.
        ladder.Set(fmt::format("league{}", ladder.Size()), entry);
    }
    return Reply::Ok(ladder);
}

Reply Describe(const DailyGroup& group) {
    return Reply::Ok(DynamicMap{
        {"leagueId", LeagueId(group.League())},
        {"dailyGroup", DynamicMap{{"dayId", group.DayId()}, {"id", group.Id()}}},
    });
}

/// A group of an earlier day is returned until the player asks for a new one, so that its results can be shown.
Reply LeagueData(Backend& backend, const Request& request) {
    CheckGame(backend, request);
    const auto group = DailyGroup::Of(backend, request.userId);
    if (!group) RefuseInEnvelope(404, "The player has not joined a league");
    return Describe(*group);
}

/// Returns the player's next league. Whoever stays in the top league wins an avatar spin.
int Settle(Backend& backend, const std::string& userId, const DailyGroup& group) {
    const int position = group.PlayerPosition();
    const int index = group.LeagueIndex();
    // Places count from the top, and promotion is tested first. In a group of 20 with promote 5
    // and relegate 5, places 1 to 5 go up, 16 to 20 go down (above 20 - 5 = 15), and 6 to 15 stay.
    if (position <= group.League().At("promote").AsInt()) return index + 1;
    if (position > GroupSize() - group.League().At("relegate").AsInt()) return index - 1;

    const std::string bank = EsportsBankPath(userId);
    const bool isAtTop = index + 1 == std::ssize(DailyGroup::Ladder());
    if (isAtTop && backend.state.esports.Has(bank)) backend.state.esports.Add(bank + "/avatarSpins", 1);
    return index;
}

Reply AssignDailyGroup(Backend& backend, const Request& request) {
    const auto last = DailyGroup::Of(backend, request.userId);
    // Asking again on the same day returns the same group, which keeps Settle from paying its spin
    // again. A player without an earlier group starts at index 0, the first league of the ladder.
    if (last && last->IsOfToday()) return Describe(*last);
    return Describe(DailyGroup::Found(backend, request.userId, last ? Settle(backend, request.userId, *last) : 0));
}

/// 0 for an id of no attempt.
int PeriodOfAttempt(const std::string& attemptId) {
    // Attempts are numbered from 1 across the whole day. With 2 attempts per period, numbers 1 and
    // 2 belong to period 1, and 3 and 4 to period 2.
    for (int index = 0; index < DailyGroup::Periods * DailyGroup::AttemptsPerPeriod; ++index)
        if (attemptId == DailyGroup::AttemptId(index + 1)) return index / DailyGroup::AttemptsPerPeriod + 1;
    return 0;
}

bool IsOpenNow(const Backend& backend, const std::string& attemptId) {
    const int period = PeriodOfAttempt(attemptId);
    // Members may play the attempts of any period, others only those of the current one. An
    // unknown id is closed to both.
    return period != 0 && (period == DailyGroup::CurrentPeriod() || IsVip(backend));
}

} // namespace

std::string LeagueDay() {
    return FormatTime(Clock::UtcNow(), "%Y-%m-%d");
}

Dynamic StartLeagueAttempt(Backend& backend, const Round& round) {
    const auto group = DailyGroup::Of(backend, round.userId);
    if (!group || !group->IsOfToday()) RefuseRound("The player is in no group of today");
    const std::string attemptId = round.intent["attemptId"].StringOr();
    // This also admits only ids that DailyGroup itself forms, so the client's text is checked
    // before it becomes part of a path below.
    if (!IsOpenNow(backend, attemptId)) RefuseRound("This attempt is not open");

    const std::string record = group->RecordPath(round.userId);
    if (backend.state.esports.Has(record + "/attempts/" + attemptId)) RefuseRound("This attempt has been taken");
    // Writing the start time creates the attempt's entry, which is what the check above finds when
    // the same attempt is started again.
    backend.state.esports.Set(record + "/attempts/" + attemptId + "/startedAt", Backend::Now());
    backend.state.esports.Set(record + "/vip", IsVip(backend));
    return DynamicMap{{"type", round.intent["type"]}, {"groupId", group->Id()}};
}

/// An attempt that is finished too late keeps no score, and so counts as missed.
void FinishLeagueAttempt(Backend& backend, const Round& round, int score) {
    const auto group = DailyGroup::Of(backend, round.userId);
    const std::string& attemptId = round.intent.At("attemptId").AsString();
    // The group id noted at the start must still match, so a round begun in one group cannot score
    // in another.
    if (!group || round.context["groupId"] != group->Id() || !group->IsOfToday() || !IsOpenNow(backend, attemptId))
        return;
    backend.state.esports.Set(group->RecordPath(round.userId) + "/attempts/" + attemptId + "/score", score);
}

void RecordDailyBest(Backend& backend, const std::string& userId, int score) {
    if (auto group = DailyGroup::Of(backend, userId); group && group->IsOfToday()) group->RaiseDailyBest(userId, score);
}

double LeagueTicketMultiplier(Backend& backend, const std::string& userId) {
    const auto group = DailyGroup::Of(backend, userId);
    // The day is not checked here: a group of an earlier day keeps its multiplier until the player
    // is assigned a new one.
    return group ? group->League().At("ticketMultiplier").AsDouble() : 1;
}

void AddLeagues(Backend& backend) {
    backend.Route("GET", "/games/{gameId}/leagues-config", DescribeLadder);
    backend.Route("GET", "/user/games/{gameId}/league-data", LeagueData);
    backend.Route("POST", "/user/assign-daily-group", AssignDailyGroup);
    backend.ClockMoved.Add([](Backend& backend) {
        for (const std::string& userId : backend.state.ledger.Keys("players"))
            if (auto group = DailyGroup::Of(backend, userId)) group->LetRivalsCatchUp();
    });
    backend.PlayerDeleted.Add([](Backend& backend, const std::string& userId) {
        if (const auto group = DailyGroup::Of(backend, userId)) backend.state.esports.Remove(group->Path());
    });
}

} // namespace Orvak::Sandbox
