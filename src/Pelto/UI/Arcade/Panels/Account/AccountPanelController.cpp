/*
 * Supplies the account panel with its texts and conditions and carries out its taps. The
 * observables come from the shared services, so the panel follows changes there, while the tap
 * methods read the values of the moment. Renaming, signing out and repeating a Discord
 * verification go through popups, and other panels are opened through the stack. The controller
 * adds no fields of its own, so the services stay the one source for what is shown and what is
 * copied.
 */
#include "Pelto/UI/Arcade/Panels/Account/AccountPanelController.h"

#include "Engine/Graphics/Window.h"
#include "Engine/Scene/Application.h"
#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Core/SupportUtility.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Service/CloudMessagingService.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "Pelto/UI/Popups/Account/CloseGameAlert.h"
#include "Pelto/UI/Popups/Account/RenamePlayerPopupController.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"
#include "Pelto/UI/Popups/PopupsStack.h"
#include "Platform/Device.h"
#include "Platform/Services.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

AccountPanelController::AccountPanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::Account, "panel_account") {
    UseStandardHeader(Tr("account_panel.title_settings"));
}

bool AccountPanelController::CanVerifyOnDiscord() const {
    return Core().GameBootupConfig().CanVerifyOnDiscord();
}

IObservable<bool> AccountPanelController::HasSubscription() const {
    return Services().IapService().HasGameVip();
}

IObservable<bool> AccountPanelController::CanRestorePurchases() const {
    const IapService& iap = Services().IapService();
    return MappedReadableData([](bool, bool) { return false; }, iap.HasGameVip(), iap.CanRestorePurchases());
}

std::string AccountPanelController::VersionNumber() const {
    return Platform::Current().device.AppVersion();
}

std::string AccountPanelController::EngineVersion() const {
    return SupportUtility::PeltoVersion;
}

// The signed-in flag decides, not the id: user data that still holds an id gives an empty text
// once `IsSignedIn` is false.
IObservable<std::string> AccountPanelController::UserId() const {
    return Core().AuthControl().User().UserData().Map(
        [](const Auth::UserData& user) { return user.IsSignedIn ? user.UserId : std::string(); });
}

// The fallback is inside the map, so the label changes by itself from the word for a player to the
// name once there is one.
IObservable<std::string> AccountPanelController::OrvakId() const {
    return Services().CloudProfile().OrvakId().Map(
        [](const std::string& orvakId) { return orvakId.empty() ? Tr("account_panel.player") : orvakId; });
}

IObservable<bool> AccountPanelController::HasValidTournament() const {
    return Services().CloudTournament().IsValid();
}

// Negates the same source as HasValidTournament, so the two are never true together and one of the
// panel's legal columns is shown.
IObservable<bool> AccountPanelController::HasInvalidTournament() const {
    return Services().CloudTournament().IsValid().Map([](bool isValid) { return !isValid; });
}

// Asks first only when a Discord account is already linked. A missing id and an empty one both
// count as unlinked and open the verify panel at once.
void AccountPanelController::VerifyOnDiscord() {
    const std::optional<std::string> discordId = Services().CloudProfile().DiscordVerification().Value().DiscordId();
    if (!discordId || discordId->empty()) return Stack().OpenDiscordVerifyPanel();
    // The action captures the stack by reference and not this controller, so it does not depend on
    // the panel still being there when the player answers; the stack must outlive the popup.
    Popups::ShowAlert(Core().PopupsStack(), {
                                                .Title = Tr("account_panel.verify_popup_title"),
                                                .Description = Tr("account_panel.verify_popup_description"),
                                                .PrimaryButtonTitle = Tr("account_panel.verify_popup_continue"),
                                                .PrimaryAction = [&stack = Stack()] { stack.OpenDiscordVerifyPanel(); },
                                                .SecondaryButtonTitle = Tr("account_panel.verify_popup_cancel"),
                                            });
}

// The address is read at the tap. An empty one is reported to analytics and nothing opens, as the
// panel shows this row only with a subscription.
void AccountPanelController::ManageVipSubscription() const {
    const std::string url = Services().IapService().SubscriptionManagementUrl().Value();
    if (url.empty()) return PeltoAnalytics::ReportUnexpectedState("Unexpected state");
    UtilityPlugin::OpenUrl(url);
}

void AccountPanelController::RestorePurchases() const {
    Services().IapService().RestorePurchases();
}

void AccountPanelController::RenameOrvakId() const {
    Core().PopupsStack().OpenPopup(std::make_shared<Popups::RenamePlayerPopupController>(Core(), Services()));
}

// Copies what the label shows: with no name set, that is the same fallback word and not an empty
// text.
void AccountPanelController::CopyOrvakId() const {
    const std::string orvakId = Services().CloudProfile().OrvakId().Value();
    Engine::Application::Current().Window().SetClipboard(orvakId.empty() ? Tr("account_panel.player") : orvakId);
}

// Signing out waits for the player's consent and then runs as a job. The sign-out is called before
// the close-game alert, whose text reports it as done.
void AccountPanelController::SignOutAccount() const {
    const auto signOut = [&core = Core()] {
        core.JobRunner().Run("player_sign_out", [&core]() -> Task<> {
            core.AuthControl().SignOutUser();
            Popups::ShowCloseGameAlert(core.PopupsStack(), Tr("settings_panel.sign_out_success_title"),
                Tr("settings_panel.sign_out_success_description"), Tr("settings_panel.close_game"));
            // Nothing is awaited, so this statement alone makes the lambda a coroutine; without it
            // the body would return no Task.
            co_return;
        });
    };
    Popups::ShowAlert(Core().PopupsStack(), {
                                                .Title = Tr("settings_panel.sign_out_title"),
                                                .Description = Tr("settings_panel.sign_out_question"),
                                                .PrimaryButtonTitle = Tr("settings_panel.sign_out_agree"),
                                                .PrimaryAction = signOut,
                                                .SecondaryButtonTitle = Tr("settings_panel.sign_out_cancel"),
                                            });
}

void AccountPanelController::OpenTelegram() {
    SupportUtility::OpenTelegram();
}

// Not static like the other community links, because its address comes from the bootup
// configuration.
void AccountPanelController::OpenDiscord() const {
    SupportUtility::OpenDiscord(Core().GameBootupConfig().DiscordSupportUrl());
}

void AccountPanelController::OpenTwitter() {
    SupportUtility::OpenTwitter();
}

void AccountPanelController::OpenFacebook() {
    SupportUtility::OpenFacebook();
}

void AccountPanelController::CopyVersionNumber() {
    SupportUtility::CopyVersionNumber();
}

void AccountPanelController::CopyPeltoVersion() {
    SupportUtility::CopyPeltoVersion();
}

void AccountPanelController::CopyUserId() const {
    SupportUtility::CopyUserId(Core().AuthControl().User().UserData().Value());
}

void AccountPanelController::OpenPrivacyPolicy() {
    SupportUtility::OpenPrivacyPolicy();
}

// The panel shows this row only for a valid tournament, so an empty event id is logged as an error
// and ends the call. The check comes before the analytics line, so only taps that go on to open
// the terms are counted.
void AccountPanelController::ShowTermsAndConditions() const {
    const std::string eventId = Services().CloudTournament().EventIdData().Value().EventId;
    if (eventId.empty()) return OLog::Error("Error, this terms button should not be visible");
    AnalyticsManager::LogTapExternalLink(AnalyticsManager::ExternalLinkName::TermsConditions);
    Stack().OpenTermsConditionsPanel(eventId);
}

IObservable<bool> AccountPanelController::PushNotificationsEnabled() const {
    return Services().CloudMessagingService().PushNotificationsEnabled();
}

// Does not touch the label: its text changes when PushNotificationsEnabled reports the new state.
void AccountPanelController::TogglePushNotifications() const {
    Services().CloudMessagingService().TogglePushNotifications();
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
