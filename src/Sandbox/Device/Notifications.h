/*
 * Declares the local notifications: an entry waits in one map, moves to a second when delivered,
 * and leaves that one when it is cancelled or opened with auto-cancel.
 */
#pragma once

#include "Platform/LocalNotifications.h"

#include <map>

namespace Orvak::Platform {
class IDevice;
}

namespace Orvak::Sandbox {

/// Delivers local notifications by the run's calendar, if the phone allows them. They do not outlast the run.
class Notifications final : public Platform::ILocalNotifications {
public:
    using ById = std::map<int, Platform::DeliveredNotification>;

    explicit Notifications(const Platform::IDevice& device) : _device(device) {}

    // Registering an id again replaces its channel.
    void RegisterChannel(const Platform::NotificationChannel& channel) override { _channels[channel.id] = channel; }
    int Send(const Platform::Notification& notification, const std::string& channelId, std::optional<int> id) override;
    // Does not touch a displayed notification with the same id.
    void CancelScheduled(int id) override { _scheduled.erase(id); }
    void CancelDisplayed(int id) override { _displayed.erase(id); }
    void CancelAllScheduled() override { _scheduled.clear(); }
    void CancelAllDisplayed() override { _displayed.clear(); }
    // Empty until the first tap; after that, only another successful Open changes it.
    std::optional<Platform::DeliveredNotification> LastOpened() const override { return _lastOpened; }

    /// The player taps a displayed notification.
    void Open(int id);

    [[nodiscard]] const std::map<std::string, Platform::NotificationChannel>& Channels() const { return _channels; }
    [[nodiscard]] const ById& Scheduled() const { return _scheduled; }
    [[nodiscard]] const ById& Displayed() const { return _displayed; }

private:
    void CheckSoon();
    void DeliverDue();

    const Platform::IDevice& _device;
    std::map<std::string, Platform::NotificationChannel> _channels;
    ById _scheduled;
    // Can share an id with `_scheduled`, when an id is sent again after its delivery.
    ById _displayed;
    std::optional<Platform::DeliveredNotification> _lastOpened;
    // The last id given out automatically; ids chosen by callers do not move it.
    int _lastId = 0;
    // True while a check is pending, which keeps it to one timer at a time.
    bool _isCheckDue = false;
};

} // namespace Orvak::Sandbox
