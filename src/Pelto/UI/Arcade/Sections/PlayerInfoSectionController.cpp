/*
 * Gathers the player card's data from the sign-in, profile, prize, settings and avatar services.
 * Most methods return a stream that the view binds, with numbers already turned into text and
 * translated sentences already filled in. The avatar works differently: the constructor subscribes
 * to its metadata and pushes each change into one shared picture controller. Whether the game has
 * avatars at all is read as a momentary value.
 */
#include "Pelto/UI/Arcade/Sections/PlayerInfoSectionController.h"

#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Claim/CloudPrizes.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Settings/CloudSettings.h"
#include "Pelto/UI/Arcade/Components/Amounts.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"

namespace Orvak::Pelto::UI::Arcade::Sections {
namespace {

std::string Greeting(const Auth::UserData& user, const std::string& orvakId) {
    // The order of the tests decides. An anonymous user gets the anonymous name even if there is
    // an id; a signed-in user with an empty id gets the general player name; one with the id "ada"
    // is greeted as ada.
    const std::string name = user.IsAnonymous  ? Tr("home_panel.anonymous")
                             : orvakId.empty() ? Tr("home_panel.player")
                                               : orvakId;
    return Tr("home_panel.hi_player", {{"playerName", name}});
}

std::string Subtitle(const std::string& expiry, bool canWithdraw) {
    // The expiry is used only if the player can withdraw; otherwise the subtitle is about
    // collecting tickets and the time is ignored.
    return canWithdraw ? Tr("home_panel.claim_subtitle", {{"timeRemaining", expiry}})
                       : Tr("home_panel.collect_tickets_subtitle");
}

} // namespace

PlayerInfoSectionController::PlayerInfoSectionController(ArcadeFactoryStack& stack)
    : _stack(stack),
      _services(stack.Services()),
      _avatarPicture(std::make_shared<Avatar::AvatarBodyRendererController>()) {
    _services.AvatarService()
        .CurrentMetadata()
        .Subscribe([this](const Avatar::CombinedMetadata& avatar) { _avatarPicture->SetMetadata(avatar); })
        .AddTo(_subscriptions);
}

bool PlayerInfoSectionController::HasAvatars() const {
    // Takes the current value, so callers don't learn of later changes.
    return _services.AvatarService().GameHasAvatars().Value();
}

IObservable<bool> PlayerInfoSectionController::AvatarIsNull() const {
    return _services.AvatarService().AvatarIsNull();
}

IObservable<std::string> PlayerInfoSectionController::PlayerName() const {
    // Greeting needs both values, so there is no greeting until each source has delivered one;
    // after that a change in either makes a new text. The order of the sources must match
    // Greeting's parameters.
    return CombineLatest(_stack.Core().AuthControl().User().UserData(), _services.CloudProfile().OrvakId())
        .Map(Greeting);
}

IObservable<std::string> PlayerInfoSectionController::PlayerInfoSubtitle() const {
    return CombineLatest(_services.CloudPrizes().ExpiryTimeRemaining(), _services.CloudPrizes().CanWithdrawPrizes())
        .Map(Subtitle);
}

IObservable<std::string> PlayerInfoSectionController::TotalUnclaimedSats() const {
    // Repeated equal amounts are dropped before formatting, so they don't rewrite the label.
    return _services.CloudPrizes().UnclaimedSats().DistinctUntilChanged().Map(FormatAmount);
}

IObservable<bool> PlayerInfoSectionController::CanShowPrizesButton() const {
    return _services.CloudPrizes().HasAnyPrizeHistory();
}

IObservable<bool> PlayerInfoSectionController::HasPreviouslyClaimed() const {
    // Asks whether the list of historical prizes has entries, which is a different source from the
    // one that decides whether the button is shown.
    return _services.CloudPrizes().HistoricalPrizes().Map(NotEmpty);
}

IObservable<bool> PlayerInfoSectionController::PayoutsOnline() const {
    return _services.CloudSettings().PayoutsOnline().DistinctUntilChanged();
}

IObservable<std::string> PlayerInfoSectionController::DisabledPayoutsDescription() const {
    return _services.CloudSettings().DisabledPayoutsDescription();
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
