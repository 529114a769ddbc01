#include "Pelto/UI/Alerts/FatalErrorController.h"

#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::UI::Alerts {
namespace {

std::string PlayerName() {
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
    if (CanJoinDiscord()) UtilityPlugin::OpenUrl("https://" + _gameBootupConfig.DiscordSupportUrl());
}

} // namespace Orvak::Pelto::UI::Alerts
