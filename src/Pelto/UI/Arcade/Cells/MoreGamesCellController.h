#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Pelto/Database/DatabaseListener.h"
#include "Pelto/Reactive/Variable.h"
#include "Pelto/Service/SupportedGamesService.h"
#include "Pelto/UI/Arcade/Components/ArcadeStandardButton.h"

namespace Orvak::Pelto::Profile {
class CloudProfile;
}

namespace Orvak::Pelto::UI {

/// One of the maker's other games in the home panel's list: the player's tickets in its draw, or the bonus for a first
/// start, and a button that opens it or the page that installs it.
class MoreGamesCellController final : public std::enable_shared_from_this<MoreGamesCellController> {
public:
    MoreGamesCellController(PeltoCore& core, Profile::CloudProfile& cloudProfile, SupportedGameData gameData);

    void UpdateCrossPromoReward(const CrossPromoTickets& reward);
    /// Follows the other game's current draw from now on.
    void SetupDatabaseReferences(const Platform::DatabaseReference& root);
    /// The player's tickets are followed only while enabled.
    void EnableListeners(bool enable);
    /// Asks the phone again whether the game is installed.
    void RefreshState();
    void OpenGame() const;

    [[nodiscard]] const std::string& GameId() const { return _gameData.GameId; }
    [[nodiscard]] std::string DeepLink() const { return _gameData.AppIdentifier + "://open"; }

    [[nodiscard]] IReadableData<std::string> Name() const { return _name; }
    [[nodiscard]] IReadableData<Engine::Sprite> GameIcon() const { return _gameIcon; }
    [[nodiscard]] IReadableData<bool> IsNewGame() const { return _isNewGame; }
    [[nodiscard]] IReadableData<std::int64_t> PlayerTickets() const { return _playerTickets; }
    [[nodiscard]] IReadableData<bool> HasGameInstalled() const { return _hasGameInstalled; }
    /// The tickets in the game's draw, unless the player has never played it and a bonus waits there.
    [[nodiscard]] IObservable<std::string> TicketsLabelText() const;
    [[nodiscard]] IReadableData<bool> ShowTicketsPromotion() const { return Observable::Just(true); }
    [[nodiscard]] IReadableData<Arcade::ArcadeStandardButton::ButtonType> PlayButtonType() const;
    [[nodiscard]] IReadableData<std::string> PlayButtonTitle() const;

private:
    Task<> EventIdValueChanged(Platform::DataSnapshot snapshot);
    void FollowEvent(const std::string& eventId, bool valid);
    void ListenToPlayerTickets();

    PeltoCore& _core;
    Profile::CloudProfile& _cloudProfile;
    SupportedGameData _gameData;
    Variable<std::string> _name;
    Variable<Engine::Sprite> _gameIcon;
    Variable<std::int64_t> _playerTickets{0};
    Variable<bool> _hasGameInstalled{false};
    Variable<std::int64_t> _bonusTickets{0};
    Variable<bool> _isNewGame{false};

    std::optional<Platform::DatabaseReference> _defaultDbRef;
    std::optional<Platform::DatabaseReference> _playerTicketsRef;
    bool _allowListeners = false;
    /// Counts the event ids heard, so that a check which was overtaken can tell.
    int _latestEvent = 0;
    DatabaseListener _eventIdListener;
    DatabaseListener _playerTicketsListener;
};

} // namespace Orvak::Pelto::UI
