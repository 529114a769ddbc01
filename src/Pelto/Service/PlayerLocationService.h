#pragma once

#include "Base/Task.h"

#include <optional>
#include <string>

namespace Orvak::Pelto {

class PeltoCore;

/// Finds where the player is from the device's IP address. It bypasses the request layer, so the player never sees it
/// work or fail.
namespace PlayerLocationService {

inline constexpr int MaxAttempts = 3;

struct IpApiResult {
    std::string query;
    std::string status; ///< "success" if the lookup worked.
    std::string message;
    std::string continent;
    std::string continentCode;
    std::string country;
    std::string countryCode;
    std::string region;
    std::string regionName;
};

/// Never fails: whatever goes wrong is reported and yields nothing. `bearerToken` goes with the first attempt; each
/// attempt after a network failure, or after a refusal for a while, fetches a token of its own.
Task<std::optional<IpApiResult>> GetPlayerLocation(std::string bearerToken, const PeltoCore& core);

} // namespace PlayerLocationService
} // namespace Orvak::Pelto
