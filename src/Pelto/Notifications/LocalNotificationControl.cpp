/*
 * Offers the app a single call for scheduling a notification and logs those that arrive in the
 * foreground. It owns the scheduler, which does the work and decides what counts as foreground.
 */
#include "Pelto/Notifications/LocalNotificationControl.h"

#include "Pelto/Core/OLog.h"

namespace Orvak::Pelto {

LocalNotificationControl::LocalNotificationControl() {
    _scheduler.OnForegroundNotificationDelivered.Add(ForegroundNotificationDelivered);
}

// Starts from the platform's own new record, so an empty channel id or an absent badge leaves the
// default in place. On Android those are the default channel and the number 0. The id assigned by
// scheduling stays in the local record and is not returned.
void LocalNotificationControl::ScheduleNotification(std::string title, std::string body, DateTime deliveryTime,
    std::optional<int> badgeNumber, std::string channelId, std::string smallIcon, std::string largeIcon) {
    GameNotification notification = _scheduler.CreateNotification();
    notification.title = std::move(title);
    notification.body = std::move(body);
    if (!channelId.empty()) notification.group = std::move(channelId);
    notification.deliveryTime = deliveryTime;
    if (badgeNumber) notification.badgeNumber = badgeNumber;
    notification.smallIcon = std::move(smallIcon);
    notification.largeIcon = std::move(largeIcon);
    _scheduler.ScheduleNotification(notification);
}

void LocalNotificationControl::ForegroundNotificationDelivered(const GameNotification& notification) {
    OLog::Info(fmt::format(R"(Notification with title "{}" was delivered and was not displayed.)", notification.title));
}

} // namespace Orvak::Pelto
