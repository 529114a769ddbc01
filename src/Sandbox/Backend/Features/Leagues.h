#pragma once

#include "Sandbox/Backend/Features/Rounds.h"

namespace Orvak::Sandbox {

/// Today, as "2030-01-15".
std::string LeagueDay();

// The two steps of a round that is played as a league attempt.
Dynamic StartLeagueAttempt(Backend& backend, const Round& round);
void FinishLeagueAttempt(Backend& backend, const Round& round, int score);

/// Any round of the day may set the best score of a player who is in a group of today.
void RecordDailyBest(Backend& backend, const std::string& userId, int score);
/// 1 for a player who has not joined.
double LeagueTicketMultiplier(Backend& backend, const std::string& userId);

} // namespace Orvak::Sandbox
