#pragma once

#include "Pelto/League/LeagueTime.h"

#include <optional>
#include <vector>

namespace Orvak::Pelto {
class IDataObject;
}

namespace Orvak::Pelto::League {

/// One of a member's nine attempts of the day. It can be taken in its own period only, or by a VIP all day.
class DailyGroupAttempt final {
public:
    enum class AttemptState { Available, BlockedByTime, Missed, ScorePosted };

    static constexpr int PerPeriod = 3;
    static constexpr int PerDay = 9;

    DailyGroupAttempt(int attemptNumber, LeagueTime::Period period) : _attemptNumber(attemptNumber), _period(period) {}

    /// From 1.
    [[nodiscard]] int AttemptNumber() const { return _attemptNumber; }
    /// One that was started but never finished counts as missed.
    [[nodiscard]] AttemptState State() const;
    [[nodiscard]] std::optional<int> Score() const { return _score; }
    /// Whether it is among the three that count.
    [[nodiscard]] bool IsTopScore() const { return _isTopScore; }

    void SetAttemptScore(const IDataObject& record);
    void MarkAsTopScore() { _isTopScore = true; }
    void SetHasVip(bool hasVip) { _hasVip = hasVip; }
    void SetPeriod(LeagueTime::Period period) { _period = period; }

private:
    int _attemptNumber;
    LeagueTime::Period _period;
    std::optional<int> _score;
    bool _isTopScore = false;
    bool _isRecorded = false;
    bool _hasVip = false;
};

using AttemptState = DailyGroupAttempt::AttemptState;
/// The states of a member's attempts, the first first.
using AttemptGrid = std::vector<AttemptState>;

} // namespace Orvak::Pelto::League
