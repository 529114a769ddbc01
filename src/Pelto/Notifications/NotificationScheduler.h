/*
 * Forwards scheduling, cancelling and dismissing to the platform object it owns, and tracks focus
 * to decide which arrivals to announce.
 */
#pragma once

#include "Pelto/Notifications/GameNotification.h"

namespace Orvak::Pelto {

/// Registers the default channel, and knows which notifications arrive while the app is in the foreground.
class NotificationScheduler final {
public:
    // Android keeps a user's channel settings under this id, so changing it would create a
    // separate channel.
    static constexpr const char* DefaultChannelId = "game_channel0";

    // The platform's handler captures this, so the scheduler must not be moved afterwards.
    NotificationScheduler();

    Event<const GameNotification&> OnForegroundNotificationDelivered;

    void ApplicationFocusChanged(bool hasFocus);

    GameNotification CreateNotification() const { return _platform->CreateNotification(); }
    // Takes a mutable reference because the platform writes the id and the scheduled flag back.
    void ScheduleNotification(GameNotification& notification) { _platform->ScheduleNotification(notification); }
    void CancelNotification(int notificationId) { _platform->CancelNotification(notificationId); }
    // Cancelling concerns notifications still to come; dismissing removes those already displayed.
    void CancelAllNotifications() { _platform->CancelAllScheduledNotifications(); }
    void DismissNotification(int notificationId) { _platform->DismissNotification(notificationId); }
    void DismissAllNotifications() { _platform->DismissAllDisplayedNotifications(); }
    std::optional<GameNotification> GetLastNotification() const { return _platform->GetLastNotification(); }

private:
    std::unique_ptr<IGameNotificationsPlatform> _platform;
    // Starts true to match the OnForeground call in the constructor.
    bool _inForeground = true;
};

} // namespace Orvak::Pelto
