#pragma once

#include "Pelto/League/Models/DailyGroupAttempt.h"

#include <functional>

namespace Orvak::Pelto::League {

/// An attempt that the player can take now.
struct AttemptAvailableData {
    std::string LeagueDisplayId;
    int AttemptNumber = 0;
    std::string AttemptId;
    LeagueTime::Period CurrentPeriod = LeagueTime::Period::Limbo;
    AttemptGrid PlayerGrid;
    DateTime CurrentRoundEndDate;
    DateTime LeagueEndDate;
    std::string CurrentDay;
};

/// What a game does for each step that may be the player's next in the league. Any of them may be left empty.
struct LeagueAttemptActions {
    using AttemptAvailableData = League::AttemptAvailableData;

    struct NextRoundData {
        std::string LeagueDisplayId;
        DateTime CurrentRoundEndDate;
        AttemptGrid PlayerGrid;
    };

    struct LeagueCompleteData {
        DateTime LeagueEndDate;
        int MissedAttemptsCount = 0;
        AttemptGrid PlayerGrid;
    };

    struct ViewResultsData {
        std::string LeagueDisplayId;
    };

    std::function<void()> JoinLeague;
    std::function<void(const AttemptAvailableData&)> AttemptAvailable;
    std::function<void(const NextRoundData&)> WaitForNextRound;
    std::function<void(const LeagueCompleteData&)> LeagueComplete;
    std::function<void(const ViewResultsData&)> ViewResults;
};

} // namespace Orvak::Pelto::League
