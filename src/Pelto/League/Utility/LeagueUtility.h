#pragma once

#include "Base/Task.h"
#include "Pelto/League/Models/LeaguesConfiguration.h"

namespace Orvak::Pelto {
class PeltoCore;
}

namespace Orvak::Pelto::League::LeagueUtility {

// Each request yields nothing unless the reply has data and its own status is 200.
Task<std::optional<LeaguesConfiguration>> RequestLeaguesConfiguration(std::string bearerToken, PeltoCore& core);
Task<std::optional<LeagueMetadata>> RequestLeagueData(std::string bearerToken, PeltoCore& core);
Task<std::optional<LeagueMetadata>> AssignDailyGroup(std::string bearerToken, PeltoCore& core);

/// The 7 of "attempt7". An unreadable key is logged and gives 0.
int ExtractNumber(const std::string& key, const std::string& prefix);

} // namespace Orvak::Pelto::League::LeagueUtility
