#pragma once

#include "Base/Task.h"
#include "Pelto/Service/RoundService.h"

namespace Orvak::Pelto::Betting {

/// How a game plays duels.
class IBettingPlugin {
public:
    using StartedRound = std::optional<RoundService::StartDuelRoundResponse>;

    virtual ~IBettingPlugin() = default;

    /// The game calls `BettingService::StartDuelRound` and prepares its round, which the arcade then uncovers.
    virtual Task<StartedRound> StartNewDuelRound(std::string tierId) = 0;
};

/// Stands in until the game sets its own. Every start fails.
class NullBettingPlugin final : public IBettingPlugin {
public:
    Task<StartedRound> StartNewDuelRound(std::string tierId) override;
};

} // namespace Orvak::Pelto::Betting
