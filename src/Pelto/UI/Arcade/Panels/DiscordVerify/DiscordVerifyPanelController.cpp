/*
 * Runs the chat verification: it requests a one-time code when the panel first shows, offers it
 * for copying, and opens the chat when the player goes on to verify. The code lives in
 * DiscordVerifyService, so both the rules section and the verify button read the same one. Leaving
 * the panel clears the code unless VerifyOnDiscord has marked it to be kept. The reward card and
 * the list of steps follow the profile's verification data and change when it does.
 */
#include "Pelto/UI/Arcade/Panels/DiscordVerify/DiscordVerifyPanelController.h"

#include "Base/Text.h"
#include "Engine/Graphics/Window.h"
#include "Engine/Scene/Application.h"
#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/SupportUtility.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Service/DiscordVerifyService.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"

namespace Orvak::Pelto::UI::Arcade::Panels {
namespace {

// A missing id and an empty one both count as not verified.
bool IsVerified(const Profile::DiscordVerificationData& verification) {
    return !verification.DiscordId().value_or("").empty();
}

} // namespace

// The ticket count is formatted once, at construction, from the same configuration value that
// GenerateRules puts in the third rule.
DiscordVerifyDataSectionController::DiscordVerifyDataSectionController(PeltoCore& core, PeltoServices& services)
    : _cloudProfile(services.CloudProfile()),
      _ticketsCount(Text::Thousands(core.GameBootupConfig().TicketsForVerifyOnDiscord())) {}

IObservable<bool> DiscordVerifyDataSectionController::CanDisplayTickets() const {
    return _cloudProfile.DiscordVerification().Map(
        [](const Profile::DiscordVerificationData& verification) { return !IsVerified(verification); });
}

DiscordVerifyRulesSectionController::DiscordVerifyRulesSectionController(PeltoCore& core, PeltoServices& services)
    : _discordVerifyService(services.DiscordVerifyService()),
      _cloudProfile(services.CloudProfile()),
      _config(core.PeltoConfig()),
      _gameBootupConfig(core.GameBootupConfig()),
      _copyStatusText(Tr("discord_verify_panel.copy")) {}

IReadableData<std::string> DiscordVerifyRulesSectionController::VerificationCode() const {
    return _discordVerifyService.VerificationCode();
}

IReadableData<bool> DiscordVerifyRulesSectionController::HasVerificationCode() const {
    return _discordVerifyService.HasVerificationCode();
}

// The list is generated anew from each verification value, so the ticket step goes away when the
// account becomes verified while the panel is open.
IObservable<std::vector<std::string>> DiscordVerifyRulesSectionController::DiscordVerifyRules() const {
    return _cloudProfile.DiscordVerification().Map([this](const Profile::DiscordVerificationData& verification) {
        return GenerateRules(IsVerified(verification));
    });
}

// An unverified player gets four rules and a verified one three. The numbers are not part of this
// list: the view counts positions, so without the ticket step "rule_four" is shown as number 3.
std::vector<std::string> DiscordVerifyRulesSectionController::GenerateRules(bool isVerified) const {
    std::vector<std::string> rules{Tr("discord_verify_panel.rule_one"), Tr("discord_verify_panel.rule_two")};
    if (!isVerified) {
        rules.push_back(Tr("discord_verify_panel.rule_three",
            {{"tickets", Text::Thousands(_gameBootupConfig.TicketsForVerifyOnDiscord())},
                {"gameName", _config.gameName}}));
    }
    rules.push_back(Tr("discord_verify_panel.rule_four"));
    return rules;
}

void DiscordVerifyRulesSectionController::CopyVerificationCode() {
    const std::string code = _discordVerifyService.VerificationCode().Value();
    // Without a code, the clipboard keeps what it had and the caption does not claim a copy.
    if (code.empty()) return;
    Engine::Application::Current().Window().SetClipboard(code);
    _copyStatusText.SetValue(Tr("discord_verify_panel.copied"));
}

DiscordVerifyPanelController::DiscordVerifyPanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::DiscordVerify, "panel_discord_verify"),
      _discordVerifyService(Services().DiscordVerifyService()),
      _gameBootupConfig(Core().GameBootupConfig()),
      _dataSection(std::make_shared<DiscordVerifyDataSectionController>(Core(), Services())),
      _rulesSection(std::make_shared<DiscordVerifyRulesSectionController>(Core(), Services())) {
    UseStandardHeader();
}

IReadableData<bool> DiscordVerifyPanelController::HasVerificationCode() const {
    return _discordVerifyService.HasVerificationCode();
}

void DiscordVerifyPanelController::PanelAboutToShow(bool stillInStack) {
    PanelControllerBase::PanelAboutToShow(stillInStack);
    // std::exchange sets the flag and returns its old value: the first show gets false and
    // requests a code, and later shows get true and do not, for instance when the panel comes back
    // from under another one.
    if (!std::exchange(_requested, true)) GenerateVerificationCode();
}

/// Only the verify button keeps the code: the player is on the way to send it.
void DiscordVerifyPanelController::PanelAboutToHide(bool stillInStack) {
    // A panel that is merely covered is still in the stack and keeps its code. Of the two ways out
    // of the stack, a plain close clears it, and a close with _keepCode set does not.
    if (!stillInStack && !_keepCode) _discordVerifyService.ClearVerificationCode();
}

Task<> DiscordVerifyPanelController::GenerateVerificationCode() {
    // Holds a reference to the controller across the co_await, as the panel may be closed before
    // the reply comes.
    const auto self = Shared(this);
    bool failed = false;
    try {
        // A status other than 200 and a thrown exception end in the same flag, so there is one
        // place that decides whether to show the error. Nothing awaits this task in
        // PanelAboutToShow, which is why exceptions are caught and logged here.
        failed = (co_await _discordVerifyService.GenerateVerificationCode()).status != 200;
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
        failed = true;
    }
    // The player who has left the panel is not troubled with its failure. A code that comes late is cleared by the
    // next panel, which asks for its own.
    if (failed && !IsClosing()) ShowError();
}

void DiscordVerifyPanelController::ShowError() {
    Popups::ShowAlert(Core().PopupsStack(), {
                                                .Title = Tr("discord_verify_panel.error_title"),
                                                .Description = Tr("discord_verify_panel.error_message"),
                                                .PrimaryButtonTitle = Tr("discord_verify_panel.error_ok"),
                                            });
}

void DiscordVerifyPanelController::VerifyOnDiscord() {
    // Must be set before the close is requested, because PanelAboutToHide reads it and would
    // otherwise clear the code that the player is about to send.
    _keepCode = true;
    RequestClosePanel();
    const std::string& address = _gameBootupConfig.DiscordVerifyUrl();
    // With no verification address configured, the support chat opens instead, and no verification
    // is logged.
    if (address.empty()) return SupportUtility::OpenDiscord(_gameBootupConfig.DiscordSupportUrl());
    // The code is the player's key to the link, so analytics hear only that a verification began.
    AnalyticsManager::LogDiscordVerify("");
    UtilityPlugin::OpenUrl((UtilityPlugin::CanOpenUrl("discord://") ? "discord://" : "https://") + address);
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
