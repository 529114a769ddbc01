#pragma once

#include "Base/Task.h"
#include "Pelto/Betting/Models/BoltTiersMetadata.h"

#include <optional>

namespace Orvak::Pelto {
class PeltoCore;
}

/// The requests of the duel backend.
namespace Orvak::Pelto::Betting::BettingUtility {

/// Yields nothing unless the reply's own status is 200.
Task<std::optional<BoltTiersMetadata>> RequestBoltTiers(std::string idToken, PeltoCore& core);

/// The reply says nothing of use: the outcome arrives as a change of the duel's record.
Task<> RequestClaimRewards(std::string idToken, std::string duelId, PeltoCore& core);

} // namespace Orvak::Pelto::Betting::BettingUtility
