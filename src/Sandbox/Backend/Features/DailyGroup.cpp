/*
 * Keeps a player's league group for one day and plays the rivals in it. The player's seat (league,
 * day, group id and periods played) lies in the ledger, while the members and their records lie in
 * the esports tree under a path made from that seat. Founding a group writes the seat, then the
 * members, then the rivals' attempts up to the present period. Later calls to LetRivalsCatchUp
 * carry on from the count in the seat, and the position is worked out afresh from the records.
 */
#include "Sandbox/Backend/Features/DailyGroup.h"

#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features/AvatarCatalogue.h"
#include "Sandbox/Backend/Features/Inventory.h"
#include "Sandbox/Backend/Features/Leagues.h"

#include <algorithm>
#include <numeric>

namespace Orvak::Sandbox {
namespace {

const Dynamic& Rules() {
    return Seed("Leagues");
}

std::string SeatPath(const std::string& userId) {
    return PlayerPath(userId) + "/league";
}

/// The daily best and the three best attempts.
std::int64_t LeagueScore(const Dynamic& record) {
    std::vector<std::int64_t> scores;
    for (const auto& [id, attempt] : record["attempts"].Entries()) scores.push_back(attempt["score"].Int64Or());
    std::ranges::sort(scores, std::greater{});
    // Cuts the list to three, or fills it with zeros when there are fewer attempts. With a daily
    // best of 90 and attempts of 90, 70, 40 and 10, the score is 90 + 90 + 70 + 40 = 290, so the
    // best attempt counts twice.
    scores.resize(3);
    return std::accumulate(scores.begin(), scores.end(), record["dailyBestScore"].Int64Or());
}

} // namespace

const DynamicList& DailyGroup::Ladder() {
    return Rules().At("ladder").AsList();
}

int DailyGroup::CurrentPeriod() {
    // Three periods make eight hours each, in UTC: hour 7 gives 7 / 8 + 1 = 1, hour 8 gives 2 and
    // hour 23 gives 3.
    return ToCalendar(Clock::UtcNow()).hour / (24 / Periods) + 1;
}

std::string DailyGroup::AttemptId(int number) {
    return "attempt" + std::to_string(number);
}

std::optional<DailyGroup> DailyGroup::Of(Backend& backend, const std::string& userId) {
    Dynamic seat = backend.state.ledger.Get(SeatPath(userId));
    if (seat.IsNull()) return std::nullopt;
    return DailyGroup(backend, userId, std::move(seat));
}

DailyGroup DailyGroup::Found(Backend& backend, const std::string& userId, int leagueIndex) {
    // The old group has to go before the new seat is written, since its path can only be made from
    // the old seat's day and id.
    if (const auto last = Of(backend, userId)) backend.state.esports.Remove(last->Path());
    const DynamicMap seat{
        {"leagueIndex", leagueIndex}, {"dayId", LeagueDay()}, {"groupId", backend.state.NewId("group")}};
    backend.state.ledger.Set(SeatPath(userId), seat);

    DailyGroup group(backend, userId, seat);
    // The members come first, because LetRivalsCatchUp finds the rivals by listing them.
    group.SeatMembers();
    group.LetRivalsCatchUp();
    return group;
}

bool DailyGroup::IsOfToday() const {
    return DayId() == LeagueDay();
}

std::string DailyGroup::Path() const {
    return fmt::format("dailyGroups/{}/{}/{}", _backend.game.gameId, DayId(), Id());
}

void DailyGroup::SeatMembers() {
    Tree& esports = _backend.state.esports;
    const auto seat = [&](const std::string& id, const Dynamic& name, const Dynamic& avatar, std::int64_t joinedAt) {
        esports.Set(
            Path() + "/members/" + id, DynamicMap{{"orvakId", name}, {"avatar", avatar}, {"joinedAt", joinedAt}});
    };
    seat(_userId, _backend.state.database.Get(ProfilePath(_userId) + "/orvakId"), CurrentAvatarOf(_backend, _userId),
        Backend::Now());

    DynamicList names = Rules().At("rivals").AsList();
    _backend.random.Shuffle(names);
    // The player is one of groupSize, so the count starts at 1. It is also the index into the
    // shuffled names, which is why the seed needs at least groupSize of them.
    for (int rival = 1; rival < Rules().At("groupSize").AsInt(); ++rival) {
        const std::string id = "rival-" + std::to_string(rival);
        // Each rival joined a whole second before the one numbered below it, and all of them
        // before the player, so a tie on score puts the rival ahead.
        seat(id, names.at(rival), AvatarCatalogue::RandomAvatar(_backend.random), Backend::Now() - rival * 1000);
        esports.Set(RecordPath(id) + "/vip", _backend.random.Chance(Rules().At("rivalVipChance").AsDouble()));
    }
}

void DailyGroup::LetRivalsCatchUp() {
    // A group of an earlier day plays out all its periods. Today, at 17:00 with one period played,
    // periods 2 and 3 are due.
    const int due = IsOfToday() ? CurrentPeriod() : Periods;
    for (int period = _seat["periodsPlayed"].IntOr() + 1; period <= due; ++period) {
        for (const std::string& id : _backend.state.esports.Keys(Path() + "/members"))
            if (id != _userId) PlayRival(id, period);
        // Saved after each period, in the object and the ledger alike, so that another call does
        // not play the period again.
        _backend.state.ledger.Set(SeatPath(_userId), _seat.Set("periodsPlayed", period));
    }
}

void DailyGroup::PlayRival(const std::string& rivalId, int period) {
    const DynamicList& range = League().At("rivalScores").AsList();
    for (int turn = 1; turn <= AttemptsPerPeriod; ++turn) {
        if (_backend.random.Chance(Rules().At("rivalMissChance").AsDouble())) continue;
        // Whole division drops the last digit: 1234 becomes 1230.
        const int score = _backend.random.Range(range.at(0).AsInt(), range.at(1).AsInt()) / 10 * 10;
        // Attempts are numbered through the day: turn 1 of period 2 is (2 - 1) * 3 + 1 = 4. A
        // missed turn leaves its number unused.
        const std::string attempt = AttemptId((period - 1) * AttemptsPerPeriod + turn);
        _backend.state.esports.Set(RecordPath(rivalId) + "/attempts/" + attempt + "/score", score);
        RaiseDailyBest(rivalId, score);
    }
}

void DailyGroup::RaiseDailyBest(const std::string& memberId, int score) {
    const std::string path = RecordPath(memberId) + "/dailyBestScore";
    if (score > _backend.state.esports.Get(path).IntOr()) _backend.state.esports.Set(path, score);
}

int DailyGroup::PlayerPosition() const {
    const Dynamic group = _backend.state.esports.Get(Path());
    const auto rank = [&](const std::string& id) {
        // Smaller ranks first: the higher score, then the earlier second of joining, then the id,
        // so that no two members share a place.
        return std::tuple(-LeagueScore(group["records"][id]), group["members"][id]["joinedAt"].Int64Or() / 1000, id);
    };
    const auto isAhead = [&](const std::string& id) { return rank(id) < rank(_userId); };
    return static_cast<int>(std::ranges::count_if(group["members"].Entries().Keys(), isAhead)) + 1;
}

} // namespace Orvak::Sandbox
