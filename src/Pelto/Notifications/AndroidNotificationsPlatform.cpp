/*
 * Translates between the game's notification records and those of the Android facility. Outgoing
 * channels and notifications pass through ToAndroid; delivered and opened ones come back through
 * FromAndroid. The constructor connects the received event and registers the default channel,
 * whose id new notifications carry as their group.
 */
#include "Pelto/Notifications/AndroidNotificationsPlatform.h"

namespace Orvak::Pelto {

namespace {

// The facility's number is a plain int, so this value stands for an unset badge. It turns back
// into nullopt on the way in, while a badge of 0 stays 0.
constexpr int NoBadge = -1;

// Style and privacy are cast straight to int, so the enumerators must keep the numbers that
// Android uses for importance and lock screen visibility.
Platform::NotificationChannel ToAndroid(const GameNotificationChannel& channel) {
    return {
        .id = channel.id,
        .name = channel.name,
        .description = channel.description,
        .importance = static_cast<int>(channel.style),
        .canBypassDoNotDisturb = channel.highPriority,
        .canShowBadge = channel.showsBadge,
        .enableLights = channel.showLights,
        .enableVibration = channel.vibrates,
        .lockScreenVisibility = static_cast<int>(channel.privacy),
        .vibrationPattern = channel.vibrationPattern,
    };
}

// The id and the group are not part of this record; ScheduleNotification passes them to Send
// separately. The subtitle is dropped.
Platform::Notification ToAndroid(const GameNotification& notification) {
    return {
        .title = notification.title,
        .text = notification.body,
        .intentData = notification.data,
        .number = notification.badgeNumber.value_or(NoBadge),
        .shouldAutoCancel = notification.shouldAutoCancel,
        .fireTime = notification.deliveryTime,
        .smallIcon = notification.smallIcon,
        .largeIcon = notification.largeIcon,
    };
}

// The channel id returns as the group. The subtitle stays empty and scheduled stays false, as the
// delivered record supplies neither.
GameNotification FromAndroid(const Platform::DeliveredNotification& delivered) {
    const Platform::Notification& record = delivered.notification;
    return {
        .id = delivered.id,
        .title = record.title,
        .body = record.text,
        .data = record.intentData,
        .group = delivered.channelId,
        .badgeNumber = record.number == NoBadge ? std::nullopt : std::optional(record.number),
        .shouldAutoCancel = record.shouldAutoCancel,
        .deliveryTime = record.fireTime,
        .smallIcon = record.smallIcon,
        .largeIcon = record.largeIcon,
    };
}

} // namespace

AndroidNotificationsPlatform::AndroidNotificationsPlatform(
    Platform::ILocalNotifications& facility, const GameNotificationChannel& defaultChannel)
    : _facility(facility), _defaultChannelId(defaultChannel.id) {
    // The handler captures this, so the object must stay at one address while connected.
    _received = _facility.Received.Connect(
        [this](const Platform::DeliveredNotification& delivered) { NotificationReceived(FromAndroid(delivered)); });
    _facility.RegisterChannel(ToAndroid(defaultChannel));
}

void AndroidNotificationsPlatform::ScheduleNotification(GameNotification& notification) {
    // On the first call the id is empty and the facility's choice is written back. Passing the
    // same record again sends that id, which replaces the earlier notification.
    notification.id = _facility.Send(ToAndroid(notification), notification.group, notification.id);
    notification.scheduled = true;
}

std::optional<GameNotification> AndroidNotificationsPlatform::GetLastNotification() const {
    const auto opened = _facility.LastOpened();
    return opened ? std::optional(FromAndroid(*opened)) : std::nullopt;
}

} // namespace Orvak::Pelto
