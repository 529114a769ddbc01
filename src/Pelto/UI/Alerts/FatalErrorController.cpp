#include "Pelto/UI/Alerts/FatalErrorController.h"

#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/SupportUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoSDK.h"

namespace Orvak::Pelto::UI::Alerts {
namespace {

std::string PlayerName() {
    const PeltoSDK& sdk = PeltoSDK::Instance();
    if (std::string id = sdk.OrvakId().Value(); !id.empty()) return id;
    // An error can come before anybody has signed in, when asking for the id outright would itself be reported.
    if (std::string id = sdk.Core().AuthControl().User().UserData().Value().UserId; !id.empty()) return id;
    return Tr("home_panel.player");
}

} // namespace

void FatalErrorController::ShowError(const std::string& message) {
    _subtitle.SetValue(Tr("fatal_error_popup.subtitle", {{"playerName", PlayerName()}}));
    _errorMessage.SetValue(message);
    AnimateIn();
}

bool FatalErrorController::CanJoinDiscord() const {
    return !_gameBootupConfig.DiscordSupportUrl().empty();
}

void FatalErrorController::JoinDiscord() const {
    if (CanJoinDiscord()) SupportUtility::OpenDiscord(_gameBootupConfig.DiscordSupportUrl());
}

} // namespace Orvak::Pelto::UI::Alerts
