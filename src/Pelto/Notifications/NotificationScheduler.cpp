/*
 * Creates the Android platform with a default channel and filters its received notifications by
 * whether the app has focus. Those that arrive in the background are not passed on.
 */
#include "Pelto/Notifications/NotificationScheduler.h"

#include "Pelto/Notifications/AndroidNotificationsPlatform.h"
#include "Platform/Services.h"

namespace Orvak::Pelto {

NotificationScheduler::NotificationScheduler() {
    const GameNotificationChannel channel{DefaultChannelId, "Default Game Channel", "Generic notifications"};
    _platform = std::make_unique<AndroidNotificationsPlatform>(Platform::Current().notifications, channel);
    _platform->NotificationReceived.Add([this](const GameNotification& notification) {
        if (_inForeground) OnForegroundNotificationDelivered(notification);
    });
    _platform->OnForeground();
}

void NotificationScheduler::ApplicationFocusChanged(bool hasFocus) {
    // Set before the platform is told, so a notification raised during OnForeground already counts
    // as foreground.
    _inForeground = hasFocus;
    if (hasFocus) {
        _platform->OnForeground();
    } else {
        _platform->OnBackground();
    }
}

} // namespace Orvak::Pelto
