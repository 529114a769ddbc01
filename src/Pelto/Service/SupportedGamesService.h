#pragma once

#include "Pelto/Reactive/Variable.h"
#include "Platform/Cloud/Database.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orvak::Pelto {

class PeltoCore;

namespace Profile {
class CloudProfile;
}
namespace UI {
class MoreGamesCellController;
class SubscriptionGameItemController;
} // namespace UI

/// One of the maker's games.
struct SupportedGameData {
    std::string Name;
    std::string GameId;
    std::string AppIdentifier; ///< Followed by "://open" it is a link that starts the game.
    std::string IconPath;
    std::string DownloadUrl;
};

/// How the boot-up record promotes one of the maker's games.
struct CrossPromoTickets {
    /// Throws `DynamicError` for a record of the wrong kind.
    static CrossPromoTickets Read(const Dynamic& record);

    bool enablePromotion = false;
    bool isNewGame = false;
    int ticketBonus = 0; ///< Shown to a player who has never started the game.
};

using CrossPromoRewards = std::map<std::string, CrossPromoTickets>;

/// The maker's games, this one among them, from the packaged resource "Data/SupportedGames", and the rows that promote
/// the others.
class SupportedGamesService final {
public:
    using PromotedGameCells = std::vector<std::shared_ptr<UI::MoreGamesCellController>>;
    using SubscriptionGameItems = std::vector<std::shared_ptr<UI::SubscriptionGameItemController>>;

    SupportedGamesService(PeltoCore& core, Profile::CloudProfile& cloudProfile);
    ~SupportedGamesService();

    static std::vector<SupportedGameData> AllPromotedGames();
    /// In alphabetical order.
    static std::vector<std::string> InstalledGameNames();

    // Both give the empty text for an unknown id.
    static std::string GameNameFromId(std::string_view gameId);
    static std::string AppIdentifierFromId(std::string_view gameId);

    /// The other games that the boot-up record promotes, in the list's order.
    [[nodiscard]] IReadableData<PromotedGameCells> PromotedGames() const { return _promotedGames; }
    [[nodiscard]] IReadableData<CrossPromoRewards> CrossPromoRewards() const { return _crossPromoRewards; }
    /// Those in which the membership counts.
    [[nodiscard]] IReadableData<SubscriptionGameItems> SubscriptionGames() const { return _subscriptionGames; }

    /// Replaces every row; the new ones follow no draw until `SetupDatabaseReferences`.
    void LoadCrossPromoRewards(const Pelto::CrossPromoRewards& rewards);
    /// The boot-up record's map; null counts as empty. Throws `DynamicError` for anything else.
    void LoadCrossPromoRewards(const Dynamic& rewards);
    void SetupDatabaseReferences();
    void EnableListeners(bool enable);
    void OnApplicationResume();

private:
    PeltoCore& _core;
    Profile::CloudProfile& _cloudProfile;
    std::vector<std::string> _vipGamesIds;
    std::optional<Platform::DatabaseReference> _defaultDbRef;
    Variable<PromotedGameCells> _promotedGames;
    Variable<Pelto::CrossPromoRewards> _crossPromoRewards;
    Variable<SubscriptionGameItems> _subscriptionGames;
};

} // namespace Orvak::Pelto
