/*
 * Supplies the names and avatars for both sides of a duel. The player's side comes from the
 * services, with the avatar following its metadata through a subscription, and the opponent's side
 * is filled by whoever owns the controller.
 */
#include "Pelto/UI/Arcade/Panels/Duels/DuelistsController.h"

#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"

namespace Orvak::Pelto::UI::Arcade {

DuelistsController::DuelistsController(PeltoServices& services)
    : _playerAvatar(std::make_shared<Avatar::AvatarBodyRendererController>()),
      _opponentAvatar(std::make_shared<Avatar::AvatarBodyRendererController>()),
      _playerName(services.CloudProfile().OrvakId()) {
    services.AvatarService()
        .CurrentMetadata()
        .Subscribe([this](const Avatar::CombinedMetadata& avatar) { _playerAvatar->SetMetadata(avatar); })
        .AddTo(_subscriptionGroup);
}

void DuelistsController::SetOpponent(const Betting::DuelMatchOpponent& opponent) {
    SetOpponentName(opponent.OrvakId);
    // Without metadata the opponent's avatar stays as it was; only the name changes.
    if (opponent.AvatarMetadata) _opponentAvatar->SetMetadata(*opponent.AvatarMetadata);
}

} // namespace Orvak::Pelto::UI::Arcade
