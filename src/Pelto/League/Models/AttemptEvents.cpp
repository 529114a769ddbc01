/*
 * Replays the device's logged events, in the order they were added, over a copy of the grid. A
 * start marks its attempt as missed, and a timely finish of the same round then turns that into a
 * posted score.
 */
#include "Pelto/League/Models/AttemptEvents.h"

namespace Orvak::Pelto::League {

AttemptGrid AttemptEvents::Overlay(AttemptGrid grid, const std::string& currentDay, bool hasGameVip) const {
    const auto mark = [&](const AttemptAvailableData& attempt, AttemptState state) {
        const int index = attempt.AttemptNumber - 1;
        // Events of earlier days stay in the log, so the day is compared here. Numbers outside the
        // grid are ignored.
        if (attempt.CurrentDay == currentDay && index >= 0 && index < std::ssize(grid)) grid[index] = state;
    };
    for (const IAttemptEvent& event : _events) {
        if (const auto* start = std::get_if<StartAttemptEvent>(&event)) {
            mark(start->AttemptData, AttemptState::Missed);
            continue;
        }
        const auto& finish = std::get<FinishAttemptEvent>(event);
        const StartAttemptEvent* start = StartOf(finish.RoundId);
        // Number, day and deadlines are held by the start alone.
        if (!start) continue;
        const AttemptAvailableData& attempt = start->AttemptData;
        // An attempt from the second period must be finished by 16:00, or by midnight for a VIP;
        // the deadline itself still counts.
        const DateTime deadline = hasGameVip ? attempt.LeagueEndDate : attempt.CurrentRoundEndDate;
        if (finish.Timestamp <= deadline) mark(attempt, AttemptState::ScorePosted);
    }
    return grid;
}

const StartAttemptEvent* AttemptEvents::StartOf(const std::string& roundId) const {
    for (const IAttemptEvent& event : _events) {
        const bool isOfRound = std::visit([&](const auto& any) { return any.RoundId == roundId; }, event);
        if (isOfRound) return std::get_if<StartAttemptEvent>(&event);
    }
    return nullptr;
}

} // namespace Orvak::Pelto::League
