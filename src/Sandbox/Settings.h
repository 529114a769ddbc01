#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Orvak::Sandbox {

/// What the player can choose about the phone. What is left open comes from "Data/Sandbox/Device.json".
struct Settings {
    std::optional<std::string> language;
    /// The link schemes of the installed apps, such as "lightning".
    std::optional<std::vector<std::string>> installedApps;
    /// Ids that a real service or phone draws at random come from the run's seed and the number of earlier starts, so
    /// that a run repeats: for the driver, never for a player (see `Ids`).
    bool repeatableIds = false;
};

/// The game as its maker registered it with the services.
struct Registration {
    std::string gameId;
    std::string gameName;
    std::string platformId;
    std::string passphrase;
    int buildNumber = 0;
    std::string webDomain; ///< Where the maker's links point.

    /// Reads the configuration that the game ships with.
    static Registration Load();
};

} // namespace Orvak::Sandbox
