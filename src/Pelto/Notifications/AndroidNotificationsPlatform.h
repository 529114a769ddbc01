#pragma once

#include "Pelto/Notifications/GameNotification.h"

namespace Orvak::Pelto {

class AndroidNotificationsPlatform final : public IGameNotificationsPlatform {
public:
    /// Registers the channel, on which new notifications are then sent unless they name another.
    AndroidNotificationsPlatform(
        Platform::ILocalNotifications& facility, const GameNotificationChannel& defaultChannel);

    /// Like the facility's own empty record, it carries the number 0 until a badge is set.
    GameNotification CreateNotification() const override { return {.group = _defaultChannelId, .badgeNumber = 0}; }
    void ScheduleNotification(GameNotification& notification) override;
    void CancelNotification(int notificationId) override { _facility.CancelScheduled(notificationId); }
    void DismissNotification(int notificationId) override { _facility.CancelDisplayed(notificationId); }
    void CancelAllScheduledNotifications() override { _facility.CancelAllScheduled(); }
    void DismissAllDisplayedNotifications() override { _facility.CancelAllDisplayed(); }
    std::optional<GameNotification> GetLastNotification() const override;

private:
    Platform::ILocalNotifications& _facility;
    std::string _defaultChannelId;
    Connection _received;
};

} // namespace Orvak::Pelto
