/*
 * Reads a draw's records from the database and decides from the schedule whether it is running. A
 * game's record gives the event id, and the nodes below that event hold the schedule and the fixed
 * prizes. Creating the data lets read errors through to the caller, while validating an id catches
 * them.
 */
#include "Pelto/Tournament/Models/TournamentData.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/TimeUtility.h"
#include "Platform/Cloud/Database.h"

namespace Orvak::Pelto::Tournament {

namespace {

// Event "42" and "stats/players" give "events/42/stats/players".
std::string EventPath(const std::string& eventId, std::string_view below) {
    return "events/" + eventId + '/' + std::string(below);
}

DateTime ReadDate(const DataObject& schedule, std::string_view key) {
    // The division drops the fraction: 1700000000999 becomes 1700000000. A missing date becomes
    // the Unix epoch, so a draw without an end is never valid, and one without a start counts as
    // begun.
    return TimeUtility::FromUnixTime(schedule.OptionalLong(key).value_or(0) / 1000);
}

Task<TournamentData> ReadSchedule(Platform::DatabaseReference root, std::string eventId) {
    const DataObject schedule((co_await root.Child(EventPath(eventId, "schedule")).Get()).value);
    co_return TournamentData{.StartDate = ReadDate(schedule, "start"), .EndDate = ReadDate(schedule, "end")};
}

} // namespace

// A missing id is reported and becomes empty, which CloudTournament treats as no draw. A record
// that does not exist at all gets there through FromSnapshot without a report.
EventIdData::EventIdData(const DataObject& data) : EventId(data.StringOrReport("id", "")) {}

std::string EventIdData::PathForGame(const std::string& gameId) {
    return "prizeDraws/" + gameId + "/0";
}

EventIdData EventIdData::FromSnapshot(const Platform::DataSnapshot& record) {
    return record.Exists() ? EventIdData(DataObject(record.value)) : EventIdData();
}

std::string EventIdData::Path(std::string_view below) const {
    return EventPath(EventId, below);
}

StaticPrize::StaticPrize(const DataObject& data)
    : Count(data.LongOrReport("count", 0)), PrizeValue(data.LongOrReport("prize", 0)) {}

PrizeTier::PrizeTier(const DataObject& data)
    : Count(data.LongOrReport("count", 0)), Amount(data.LongOrReport("amount", 0)) {}

Task<TournamentData> TournamentData::CreateTournamentData(
    bool hasJackpots, Platform::DatabaseReference root, std::string eventId) {
    TournamentData data = co_await ReadSchedule(root, eventId);
    // Leaves `Prizes` empty and `TotalPrizePool` at 0; CloudTournament follows the jackpot tiers
    // live instead.
    if (hasJackpots) co_return data;

    const Platform::DataSnapshot prizes = co_await root.Child(EventPath(eventId, "prizes")).Get();
    if (!prizes.Exists()) co_return data;
    for (const DataObject& record : DataObject::CreateFromList(prizes.value)) {
        // The reference holds only until the next `emplace_back`, which may move the list.
        const StaticPrize& prize = data.Prizes.emplace_back(record);
        data.TotalPrizePool += prize.Count * prize.PrizeValue;
    }
    co_return data;
}

Task<bool> TournamentData::ValidateEventId(Platform::DatabaseReference root, std::string eventId) {
    try {
        // Awaited inside the `try`, since returning the task itself would let its exception pass
        // the handler. A draw that is merely not running gives false without a report.
        co_return (co_await ReadSchedule(root, eventId)).IsValid();
    } catch (const std::exception& error) {
        PeltoAnalytics::ReportUnexpectedState(std::string("Failed to validate eventId: ") + error.what());
        co_return false;
    }
}

bool TournamentData::IsValidEvent(DateTime start, DateTime end) {
    const DateTime now = TimeUtility::TimeNow();
    // For a draw from 10:00 to 11:00, exactly 10:00 is still outside and exactly 11:00 is inside.
    // With both dates at their default, the second comparison fails.
    return start < now && now <= end;
}

// Looks at the end alone, so a draw that has yet to start has not ended.
bool TournamentData::HasEnded() const {
    return EndDate < TimeUtility::TimeNow();
}

} // namespace Orvak::Pelto::Tournament
