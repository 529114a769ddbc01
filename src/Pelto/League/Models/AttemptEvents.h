#pragma once

#include "Pelto/League/Models/LeagueAttemptActions.h"

#include <variant>

namespace Orvak::Pelto::League {

struct StartAttemptEvent {
    std::string RoundId;
    AttemptAvailableData AttemptData;
};

struct FinishAttemptEvent {
    std::string RoundId;
    DateTime Timestamp;
};

using IAttemptEvent = std::variant<StartAttemptEvent, FinishAttemptEvent>;

/// What was played on this device, which the group's record shows only a moment later.
class AttemptEvents final {
public:
    void Add(IAttemptEvent event) { _events.push_back(std::move(event)); }

    /// Shows each attempt started on `currentDay` as missed, or as posted if it was finished in time.
    [[nodiscard]] AttemptGrid Overlay(AttemptGrid grid, const std::string& currentDay, bool hasGameVip) const;

private:
    /// Null unless the round's first event is its start.
    [[nodiscard]] const StartAttemptEvent* StartOf(const std::string& roundId) const;

    std::vector<IAttemptEvent> _events;
};

} // namespace Orvak::Pelto::League
