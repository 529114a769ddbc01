/*
 * Answers questions about the phone and passes requests on to its device service. Most operations
 * check IsAndroid first and fall back to a fixed answer, while HasIntent relies on its try block
 * instead. The link checks all end in HasIntent.
 */
#include "Pelto/Core/UtilityPlugin.h"

#include "Pelto/Core/OLog.h"
#include "Pelto/Localization/LanguageCodes.h"
#include "Platform/Device.h"
#include "Platform/Services.h"

namespace Orvak::Pelto {

// Android is taken to be present exactly when a platform has been installed, so that has to happen
// before the other calls can reach the phone.
bool UtilityPlugin::IsAndroid() {
    return Platform::IsInstalled();
}

std::string UtilityPlugin::DeviceLanguageCode() {
    return IsAndroid() ? Platform::Current().device.LanguageCode() : std::string(LanguageCodes::English);
}

std::string UtilityPlugin::DeviceModel() {
    return "";
}

UtilityPlugin::AndroidAppIntent UtilityPlugin::HasIntent(const std::string& appIntentUrl, bool isProduction) {
    AndroidAppIntent intent;
    try {
        const auto apps = Platform::Current().device.AppsFor(appIntentUrl, isProduction);
        // Set before the icons are decoded. If a decode throws, the result still says that an app
        // exists, but lists only the apps decoded before it. If the query itself throws, the
        // result stays false and empty.
        intent.hasAppIntent = !apps.empty();
        OLog::Info(fmt::format("HasIntent is {} for url {}", intent.hasAppIntent ? "True" : "False", appIntentUrl));
        for (const auto& [name, icon] : apps) intent.deviceApps.push_back({name, Engine::Sprite::Decode(icon, name)});
    } catch (const std::exception& error) {
        OLog::Error(fmt::format("Exception getting Android intent: {}", error.what()));
    }
    return intent;
}

bool UtilityPlugin::CanOpenUrl(const std::string& openUrl) {
    // Decodes the icon of every matching app just to get a yes or no, so avoid calling it each
    // frame.
    return IsAndroid() && HasIntent(openUrl, true).hasAppIntent;
}

bool UtilityPlugin::HasLightningWallet() {
    return CanOpenUrl("lightning://");
}

void UtilityPlugin::OpenUrl(const std::string& url) {
    if (IsAndroid()) Platform::Current().device.OpenUrl(url);
}

void UtilityPlugin::OpenGameSettings() {
    if (IsAndroid()) Platform::Current().device.OpenAppSettings();
}

bool UtilityPlugin::HasAndroidNotificationsEnabled() {
    return IsAndroid() && Platform::Current().device.AreNotificationsEnabled();
}

UtilityPlugin::UserNotificationAuthorizationStatus UtilityPlugin::ConvertStatus(unsigned status) {
    using Status = UserNotificationAuthorizationStatus;
    // The cast relies on the order of the enumerators, with Ephemeral last: 2 gives Authorized,
    // while 5 is out of range and gives NotDetermined. Being unsigned, the number needs no lower
    // check.
    return status <= static_cast<unsigned>(Status::Ephemeral) ? static_cast<Status>(status) : Status::NotDetermined;
}

} // namespace Orvak::Pelto
