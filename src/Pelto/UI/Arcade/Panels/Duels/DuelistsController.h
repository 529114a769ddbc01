/*
 * Holds what the Duelists view shows, shared by the start and result panels. Both avatar
 * controllers exist from the start, so the view can be set up before an opponent is known. The
 * owner changes the opponent, and the view sees the new name through its binding.
 */
#pragma once

#include "Pelto/Betting/Models/DuelMatchData.h"
#include "Pelto/Reactive/Variable.h"

namespace Orvak::Pelto {
class PeltoServices;
}

namespace Orvak::Pelto::Avatar {
class AvatarBodyRendererController;
}

namespace Orvak::Pelto::UI::Arcade {

/// The names and robots of the player and an opponent, who is nameless until set.
class DuelistsController final {
public:
    explicit DuelistsController(PeltoServices& services);

    [[nodiscard]] const auto& PlayerAvatarRendererController() const { return _playerAvatar; }
    [[nodiscard]] const auto& OpponentAvatarRendererController() const { return _opponentAvatar; }
    [[nodiscard]] IReadableData<std::string> PlayerName() const { return _playerName; }
    [[nodiscard]] IReadableData<std::string> OpponentName() const { return _opponentName; }

    void SetOpponent(const Betting::DuelMatchOpponent& opponent);
    // Also used for text that is no player's name, such as a waiting message or an empty string to
    // clear it.
    void SetOpponentName(std::string name) { _opponentName.SetValue(std::move(name)); }

private:
    std::shared_ptr<Avatar::AvatarBodyRendererController> _playerAvatar;
    std::shared_ptr<Avatar::AvatarBodyRendererController> _opponentAvatar;
    IReadableData<std::string> _playerName;
    Variable<std::string> _opponentName;
    // The subscribed callback captures this, so the object must not be copied or moved while
    // subscribed.
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::UI::Arcade
