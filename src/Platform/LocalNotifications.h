#pragma once

#include "Base/Event.h"
#include "Base/Time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvak::Platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;
    std::optional<std::vector<std::int64_t>> vibrationPattern;
};

struct Notification {
    std::string title;
    std::string text;
    std::string intentData; ///< Handed back when the notification opens the app.
    int number = 0;
    bool shouldAutoCancel = false;
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

struct DeliveredNotification {
    int id = 0;
    std::string channelId;
    Notification notification;
};

/// Notifications that the app schedules on the device itself.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    Event<DeliveredNotification> Received;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules under `id`, replacing what had that id, or else under a new one. Returns the id used.
    virtual int Send(const Notification& notification, const std::string& channelId, std::optional<int> id) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelDisplayed(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    /// The notification whose tap opened the app.
    virtual std::optional<DeliveredNotification> LastOpened() const = 0;
};

} // namespace Orvak::Platform
