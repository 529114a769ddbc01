/*
 * Keeps the player's stored choice, the system's permission and the device's messaging token in
 * step. Turning messaging on connects the two listeners and asks for the token; turning it off
 * disconnects them and deletes the token. A token can arrive from the request or from the event,
 * and both ways end in SendToken, which passes it to the backend unless it was the last one sent.
 * The published status is recomputed by RefreshStatus at each point where one of its two inputs
 * may have changed.
 */
#include "Pelto/Service/CloudMessagingService.h"

#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/CloudKitUtility.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/Service/CloudMessagingUtility.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/Messaging.h"
#include "Platform/Services.h"

namespace Orvak::Pelto {
namespace {

Platform::IMessaging& Messaging() {
    return Platform::Current().cloud.Messaging();
}

} // namespace

CloudMessagingService::CloudMessagingService(PeltoCore& core) : _core(core) {
    RefreshStatus();
}

void CloudMessagingService::RefreshStatus() {
    // Both must hold: a player who chose messaging but blocks notifications in the system's
    // settings counts as not enabled.
    _pushNotificationsEnabled.SetValue(
        _core.UserPrefs().CloudMessagingEnabled() && UtilityPlugin::HasAndroidNotificationsEnabled());
}

void CloudMessagingService::Setup() {
    if (_pushNotificationsEnabled.Value()) RequestCloudMessaging();
}

void CloudMessagingService::AskAboutCloudMessaging(const std::string& location) {
    // Keeps an opt-in from being logged again when messaging is on already.
    if (_pushNotificationsEnabled.Value()) return;
    AnalyticsManager::LogCloudMessagingOptIn(true, location);
    EnableCloudMessaging(true);
}

void CloudMessagingService::EnableCloudMessaging(bool enable) {
    // Stored first, because RefreshStatus reads the choice back from the preferences. When
    // enabling, the status follows later, at the end of RequestToken.
    _core.UserPrefs().SetCloudMessagingEnabled(enable);
    if (enable) return RequestCloudMessaging();
    RefreshStatus();
    // The listeners go before the token does, so no token event reaches SendToken once the player
    // has opted out.
    StopListening();
    DeleteToken();
}

void CloudMessagingService::TogglePushNotifications() {
    if (_pushNotificationsEnabled.Value()) return EnableCloudMessaging(false);
    // Reached only while the status is off. If the system allows notifications, just the player's
    // choice was missing and can be set here; otherwise only the system's settings can help, hence
    // the alert.
    if (UtilityPlugin::HasAndroidNotificationsEnabled()) return EnableCloudMessaging(true);
    UI::Popups::ShowAlert(_core.PopupsStack(), {
                                                   .Title = Tr("cloud_messaging.system_enable_title"),
                                                   .Description = Tr("cloud_messaging.system_enable_description",
                                                       {{"gameName", _core.PeltoConfig().gameName}}),
                                                   .PrimaryButtonTitle = Tr("cloud_messaging.system_enable_yes"),
                                                   .PrimaryAction =
                                                       [this] {
                                                           // The settings screen gives no answer here, so the
                                                           // flag carries the player's intent over to
                                                           // OnApplicationResume.
                                                           _reAsk = true;
                                                           UtilityPlugin::OpenGameSettings();
                                                       },
                                                   .SecondaryButtonTitle = Tr("cloud_messaging.system_enable_no"),
                                               });
}

void CloudMessagingService::OnApplicationResume() {
    RefreshStatus();
    // Reading the flag also clears it, so one visit to the settings leads to at most one opt-in,
    // and an ordinary resume only refreshes the status.
    if (!std::exchange(_reAsk, false)) return;
    if (UtilityPlugin::HasAndroidNotificationsEnabled()) AskAboutCloudMessaging(ApplicationResume);
}

void CloudMessagingService::RequestCloudMessaging() {
    // Listening comes first, so that a token announced while the request is still running is not
    // missed.
    StartListening();
    RequestToken();
}

void CloudMessagingService::StartListening() {
    // A repeated call returns here, so each event keeps a single connection and no message is
    // handled twice.
    if (std::exchange(_listening, true)) return;
    _tokenConnection = Messaging().TokenReceived.Connect([this](const std::string& token) { TokenReceived(token); });
    _messageConnection =
        Messaging().MessageReceived.Connect([this](const Platform::PushMessage& message) { MessageReceived(message); });
}

void CloudMessagingService::StopListening() {
    if (!std::exchange(_listening, false)) return;
    _tokenConnection.Disconnect();
    _messageConnection.Disconnect();
}

Task<> CloudMessagingService::RequestToken() {
    const auto result = co_await CloudKitUtility::HandleDataTask(Messaging().GetToken(), "Get cloud messaging token");
    OLog::Info(fmt::format("Get cloud messaging token successful: {}, error: {}", result.success, result.errorMsg));
    // The result is dereferenced only after success is known, so the order of the two conditions
    // matters.
    if (result.success && *result.resultData != _core.UserPrefs().LastSentFcmToken()) SendToken(*result.resultData);
    RefreshStatus();
}

Task<> CloudMessagingService::DeleteToken() {
    const auto result = co_await CloudKitUtility::HandleTask(Messaging().DeleteToken(), "Delete cloud messaging token");
    OLog::Info(fmt::format("Delete cloud messaging token successful: {}, error: {}", result.success, result.errorMsg));
    RefreshStatus();
}

void CloudMessagingService::TokenReceived(const std::string& token) {
    RefreshStatus();
    OLog::Info("Received a cloud messaging token");
    if (token != _core.UserPrefs().LastSentFcmToken()) SendToken(token);
}

void CloudMessagingService::MessageReceived(const Platform::PushMessage& message) {
    if (message.opened) CloudMessagingUtility::HandleNotificationMessage(message.data);
}

Task<> CloudMessagingService::SendToken(std::string token) {
    // If the request and the event both deliver token "A", the second call stops here while the
    // first is still waiting for the backend.
    if (token == _tokenBeingSent) co_return;
    _tokenBeingSent = token;
    try {
        const PeltoConfig& config = _core.PeltoConfig();
        const DynamicMap body{{"gameId", config.gameId}, {"platformId", config.playPlatformId}, {"fcmToken", token}};
        co_await Backend::Send(_core, {.method = "PUT", .uri = "/api/v0/fcm-token-update", .body = body});
        // Recorded only after the backend has accepted it. A failed sending leaves the old value,
        // so the same token still counts as unsent next time.
        _core.UserPrefs().SetLastSentFcmToken(token);
        OLog::Info("Sent the cloud messaging token");
        RefreshStatus();
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
    }
    // Runs after a failure too, or the token could not be tried again. The comparison protects a
    // later call: if "B" started while "A" was under way, the end of "A" leaves "B" marked.
    if (_tokenBeingSent == token) _tokenBeingSent.clear();
}

} // namespace Orvak::Pelto
