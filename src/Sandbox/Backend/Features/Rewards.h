#pragma once

#include "Base/Dynamic.h"
#include "Base/Time.h"

#include <vector>

namespace Orvak::Sandbox {

class Backend;

struct Reward {
    std::string type; ///< Clients tell "referral" from all others.
    std::string title;
    std::int64_t sats = 0;
    /// The time to claim it runs from here.
    DateTime wonAt = Clock::UtcNow();
};

/// Gives the player satoshis to cash out.
void GrantReward(Backend& backend, const std::string& userId, const Reward& reward);

/// Whether the player can cash out this reward document now.
bool IsClaimable(const Backend& backend, const Dynamic& reward);
/// The sum of what the player can cash out now.
std::int64_t ClaimableSats(const Backend& backend, const std::string& userId);

/// The paths of that player's documents in a collection, such as "rewards".
std::vector<std::string> DocumentsOf(const Backend& backend, const std::string& collection, const std::string& userId);

} // namespace Orvak::Sandbox
