#pragma once

#include "Base/Dynamic.h"

namespace Orvak::Sandbox {

class Backend;

/// A dealt round. The sandbox knows no game's rules, so it takes the score from the finish's `analyticsData.score`.
struct Round {
    std::string id;
    std::string userId;
    /// What it is played for, as the client asked; null for a standard round.
    Dynamic intent;
    /// What the purpose's `start` returned, which the client was sent too.
    Dynamic context;
};

/// What one type of intent does. Each step runs once for a round, however often its request is repeated.
struct RoundPurpose {
    std::string_view type;
    /// Returns the round's context, or calls `RefuseRound`.
    Dynamic (*start)(Backend& backend, const Round& round);
    void (*finish)(Backend& backend, const Round& round, int score);
};

/// Refuses a start the way that clients expect: with the reason in place of "Success".
[[noreturn]] void RefuseRound(const std::string& reason);

} // namespace Orvak::Sandbox
