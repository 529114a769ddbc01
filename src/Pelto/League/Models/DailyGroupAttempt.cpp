/*
 * Derives an attempt's state on demand from its record, VIP flag and current period; a record
 * outranks the other two.
 */
#include "Pelto/League/Models/DailyGroupAttempt.h"

#include "Pelto/Core/DataObject.h"

namespace Orvak::Pelto::League {

AttemptState DailyGroupAttempt::State() const {
    if (_isRecorded) return _score ? AttemptState::ScorePosted : AttemptState::Missed;
    // Attempt 4 gives (4 - 1) / 3 + 1 = 2, which is Second. This relies on Limbo being 0 in the
    // enum.
    const auto ownPeriod = static_cast<LeagueTime::Period>((_attemptNumber - 1) / PerPeriod + 1);
    if (_hasVip || _period == ownPeriod) return AttemptState::Available;
    const bool liesAhead = _period != LeagueTime::Period::Limbo && _period < ownPeriod;
    return liesAhead ? AttemptState::BlockedByTime : AttemptState::Missed;
}

void DailyGroupAttempt::SetAttemptScore(const IDataObject& record) {
    _score = record.OptionalInt("score");
    _isRecorded = true;
}

} // namespace Orvak::Pelto::League
