#pragma once

#include "Base/Task.h"
#include "Base/Time.h"

#include <string>
#include <vector>

namespace Orvak::Platform {
class DatabaseReference;
struct DataSnapshot;
} // namespace Orvak::Platform

namespace Orvak::Pelto {
class DataObject;
class GameBootupConfig;
} // namespace Orvak::Pelto

namespace Orvak::Pelto::Tournament {

/// Which draw is a game's current one. The id is empty while there is none.
struct EventIdData {
    EventIdData() = default;
    explicit EventIdData(const DataObject& data);

    /// Where the default database keeps that game's record.
    static std::string PathForGame(const std::string& gameId);
    static EventIdData FromSnapshot(const Platform::DataSnapshot& record);

    /// The path of one of the event's nodes, such as "stats/players".
    [[nodiscard]] std::string Path(std::string_view below) const;

    std::string EventId;
};

/// A tier of a draw without jackpots: `Count` prizes of `PrizeValue` satoshis each.
struct StaticPrize {
    explicit StaticPrize(const DataObject& data);

    std::int64_t Count;
    std::int64_t PrizeValue;
};

/// A tier of a draw with jackpots: `Count` prizes of `Amount` satoshis each.
struct PrizeTier {
    explicit PrizeTier(const DataObject& data);

    std::int64_t Count;
    std::int64_t Amount;
};

using JackpotPrize = PrizeTier;
using RunnerUpPrize = PrizeTier;

/// A draw's schedule and fixed prizes. The default one is never valid.
struct TournamentData {
    /// The fixed prizes are read only in a game without jackpots.
    static Task<TournamentData> CreateTournamentData(
        bool hasJackpots, Platform::DatabaseReference root, std::string eventId);
    /// Whether that draw, of any game, is running. A failure is reported and gives false.
    static Task<bool> ValidateEventId(Platform::DatabaseReference root, std::string eventId);
    /// A draw runs from just after its start up to and including its end.
    static bool IsValidEvent(DateTime start, DateTime end);

    [[nodiscard]] bool IsValid() const { return IsValidEvent(StartDate, EndDate); }
    [[nodiscard]] bool HasEnded() const;

    DateTime StartDate = MinDateTime;
    DateTime EndDate = MinDateTime;
    std::vector<StaticPrize> Prizes;
    std::int64_t TotalPrizePool = 0;
};

} // namespace Orvak::Pelto::Tournament
