#pragma once

#include "Sandbox/Backend/Features/Rounds.h"

namespace Orvak::Sandbox {

// The two steps of a round that is played as a bolt duel.
Dynamic StartDuel(Backend& backend, const Round& round);
void FinishDuel(Backend& backend, const Round& round, int score);

} // namespace Orvak::Sandbox
