#pragma once

#include "Pelto/Notifications/NotificationScheduler.h"

namespace Orvak::Pelto {

/// Notifications that the app schedules on the device itself, as opposed to push messages.
class LocalNotificationControl final {
public:
    LocalNotificationControl();

    void ApplicationFocusChanged(bool hasFocus) { _scheduler.ApplicationFocusChanged(hasFocus); }

    /// An empty channel id stands for the default channel.
    void ScheduleNotification(std::string title, std::string body, DateTime deliveryTime,
        std::optional<int> badgeNumber = std::nullopt, std::string channelId = {}, std::string smallIcon = {},
        std::string largeIcon = {});

private:
    static void ForegroundNotificationDelivered(const GameNotification& notification);

    NotificationScheduler _scheduler;
};

} // namespace Orvak::Pelto
