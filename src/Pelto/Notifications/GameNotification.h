#pragma once

#include "Platform/LocalNotifications.h"

namespace Orvak::Pelto {

struct GameNotificationChannel {
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    std::string id;
    std::string name;
    std::string description;
    NotificationStyle style = NotificationStyle::Popup;
    bool showsBadge = true;
    bool showLights = false;
    bool vibrates = true;
    bool highPriority = false;
    PrivacyMode privacy = PrivacyMode::Public;
    std::optional<std::vector<std::int64_t>> vibrationPattern;
};

/// A notification that the app schedules on the device, whatever the platform.
struct GameNotification {
    /// Given by the first scheduling; scheduling again under it replaces the notification.
    std::optional<int> id;
    std::string title;
    std::string body;
    std::string subtitle; ///< Android does not show it.
    std::string data;     ///< Handed back when the notification opens the app.
    std::string group;    ///< On Android, the id of the channel.
    std::optional<int> badgeNumber;
    bool shouldAutoCancel = false;
    DateTime deliveryTime;
    bool scheduled = false;
    std::string smallIcon;
    std::string largeIcon;
};

class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    Event<const GameNotification&> NotificationReceived;

    virtual GameNotification CreateNotification() const = 0;
    virtual void ScheduleNotification(GameNotification& notification) = 0;
    virtual void CancelNotification(int notificationId) = 0;
    virtual void DismissNotification(int notificationId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    /// The notification that opened the app.
    virtual std::optional<GameNotification> GetLastNotification() const = 0;
    virtual void OnForeground() {}
    virtual void OnBackground() {}
};

} // namespace Orvak::Pelto
