#pragma once

#include "Pelto/Reactive/Observable.h"

#include <string>
#include <vector>

namespace Orvak::Pelto {

/// One of the maker's games.
struct SupportedGameData {
    std::string Name;
    std::string GameId;
    std::string AppIdentifier; ///< Followed by "://open" it is a link that starts the game.
    std::string IconPath;
    std::string DownloadUrl;
};

/// The maker's games, this one among them, from the packaged resource "Data/SupportedGames".
class SupportedGamesService final {
public:
    static std::vector<SupportedGameData> AllPromotedGames();
    /// In alphabetical order.
    static std::vector<std::string> InstalledGameNames();

    // Both give the empty text for an unknown id.
    static std::string GameNameFromId(std::string_view gameId);
    static std::string AppIdentifierFromId(std::string_view gameId);

    /// Those in which the membership counts.
    [[nodiscard]] IObservable<std::vector<SupportedGameData>> SubscriptionGames() const;
};

} // namespace Orvak::Pelto
