#pragma once

#include "Engine/Graphics/Sprite.h"

#include <string>
#include <vector>

namespace Orvak::Pelto {

/// The bridge to the phone. Off Android every operation does nothing or gives a fixed answer.
namespace UtilityPlugin {

struct DeviceIntentApp {
    std::string appName;
    Engine::Sprite appIcon;
};

struct AndroidAppIntent {
    bool hasAppIntent = false;
    std::vector<DeviceIntentApp> deviceApps;
};

enum class UserNotificationAuthorizationStatus { NotDetermined, Denied, Authorized, Provisional, Ephemeral };

bool IsAndroid();
std::string DeviceLanguageCode();
std::string DeviceModel();

/// Which installed apps can open the link. The phone is asked anew each time.
AndroidAppIntent HasIntent(const std::string& appIntentUrl, bool isProduction);
bool CanOpenUrl(const std::string& openUrl);
bool HasLightningWallet();

void OpenUrl(const std::string& url);
void OpenGameSettings();
bool HasAndroidNotificationsEnabled();
UserNotificationAuthorizationStatus ConvertStatus(unsigned status);

} // namespace UtilityPlugin

} // namespace Orvak::Pelto
