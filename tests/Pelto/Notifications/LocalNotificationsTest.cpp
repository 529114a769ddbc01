/*
 * Checks how notifications reach the simulated Android service: the channel they use, their ids
 * and their badges. The first test goes through the control that the core creates, the second
 * through a platform object with a channel of its own. Both read the result back from the
 * service's lists.
 */
#include "Pelto/Notifications/AndroidNotificationsPlatform.h"
#include "Pelto/Notifications/LocalNotificationControl.h"
#include "Pelto/Notifications/NotificationScheduler.h"
#include "support/SdkFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using LocalNotificationsTest = Testing::SdkFixture;

TEST_F(LocalNotificationsTest, TheDefaultChannelIsRegisteredAtStartAndTakesWhatNamesNoChannel) {
    LocalNotificationControl& control = Core().LocalNotificationControl();
    // The lookup throws if the channel was not registered during start-up.
    const auto& channel = World().notifications.Channels().at(NotificationScheduler::DefaultChannelId);
    EXPECT_EQ(channel.name, "Default Game Channel");
    EXPECT_EQ(channel.importance, 4);
    EXPECT_EQ(channel.lockScreenVisibility, 1);
    EXPECT_TRUE(channel.canShowBadge && channel.enableVibration && !channel.enableLights);

    control.ScheduleNotification("Plain", "", StartTime + 1h);
    control.ScheduleNotification("Badged", "", StartTime + 1h, 3);
    // Keyed by title, because the ids are chosen during scheduling and are not known here.
    std::map<std::string, Platform::DeliveredNotification> byTitle;
    for (const auto& [id, entry] : World().notifications.Scheduled()) byTitle[entry.notification.title] = entry;
    EXPECT_EQ(byTitle.at("Plain").channelId, "game_channel0");
    EXPECT_EQ(byTitle.at("Plain").notification.number, 0);
    EXPECT_EQ(byTitle.at("Badged").notification.number, 3);
}

TEST_F(LocalNotificationsTest, ANotificationScheduledAgainKeepsItsIdAndNoBadgeSurvivesTheRoundTrip) {
    Sdk();
    AndroidNotificationsPlatform platform(World().notifications, {"other", "Other", ""});
    // Has no id yet. Scheduling writes one back into this object, and a second call must reuse it,
    // so that the entry is replaced instead of doubled.
    GameNotification notification = platform.CreateNotification();
    notification.badgeNumber = std::nullopt;
    notification.deliveryTime = StartTime + 1h;
    platform.ScheduleNotification(notification);
    const std::optional<int> first = notification.id;
    platform.ScheduleNotification(notification);
    EXPECT_EQ(notification.id, first);
    EXPECT_TRUE(notification.scheduled);
    const auto& scheduled = World().notifications.Scheduled();
    // Counts by channel, so that notifications on other channels do not matter.
    EXPECT_EQ(std::ranges::count_if(scheduled, [](const auto& entry) { return entry.second.channelId == "other"; }), 1);

    // Together these steps pass the delivery time one hour after the start, so the notification
    // has been delivered before it is opened.
    Advance(1);
    Runtime::Current().Skip(1h);
    Advance(2);
    World().notifications.Open(*first);
    const auto opened = platform.GetLastNotification();
    ASSERT_TRUE(opened);
    // No badge must come back as no value, and not as the number 0.
    EXPECT_EQ(opened->badgeNumber, std::nullopt);
}

} // namespace
} // namespace Orvak::Pelto
