/*
 * Checks which links a notification may open, when the push token is sent or deleted, and how the
 * toggle works with the system's permission. The fixture listens to the simulated phone and
 * collects each opened link in _urls, so a test sees what the player would see. The token and the
 * permission live in the sandbox's device state, apart from the app's own preferences, and the
 * tests compare the two. Pump lets the work started by a call run before the results are read.
 */
#include "Pelto/Service/CloudMessagingService.h"

#include "Base/Json.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Service/CloudMessagingUtility.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"
#include "Pelto/UI/Popups/PopupsStack.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto {
namespace {

using namespace testing;
using Data = CloudMessagingUtility::MessageData;

class CloudMessagingServiceTest : public Testing::SignedInFixture {
protected:
    // Connected before the test body runs, so links opened at any point of a test are collected.
    CloudMessagingServiceTest() {
        _opened = World().phone.UrlOpened.Connect([this](const std::string& url) { _urls.push_back(url); });
    }

    static CloudMessagingService& Service() { return Services().CloudMessagingService(); }
    static UserPrefs& Prefs() { return Core().UserPrefs(); }
    static void AllowNotifications(bool allowed) { World().state.device.Set("settings/notificationsAllowed", allowed); }
    static std::string DeviceToken() { return World().state.device.Get("pushToken").StringOr(); }

    // Clears what earlier messages opened, so the result belongs to this message alone.
    std::vector<std::string> Opened(const Data& data) {
        _urls.clear();
        CloudMessagingUtility::HandleNotificationMessage(data);
        return _urls;
    }

    std::vector<std::string> _urls;
    Connection _opened;
};

TEST_F(CloudMessagingServiceTest, EachKindOfLinkOpensOnlyAsItsKind) {
    // Lightning parts are joined from lightning0 up to the first gap: "LNURL1AB" and "CD" give one
    // link, and lightning3 is left out because lightning2 is missing. Without lightning0, or with
    // a character such as ";", nothing opens. Names are percent-encoded into a fixed address, so
    // "<" becomes %3C, while a website must itself be a web link. Text that is not valid UTF-8 and
    // unknown keys open nothing.
    const std::pair<Data, std::vector<std::string>> cases[] = {
        {{{"twitch", "velmora"}}, {"https://www.twitch.tv/velmora"}},
        {{{"twitter", "velmora_game"}}, {"https://twitter.com/velmora_game"}},
        {{{"website", "https://velmora.example/a?b=c"}}, {"https://velmora.example/a?b=c"}},
        {{{"twitch", "a"}, {"website", "https://w.example"}}, {"https://www.twitch.tv/a", "https://w.example"}},
        {{{"lightning0", "LNURL1AB"}, {"lightning1", "CD"}, {"lightning3", "EF"}}, {"lightning:LNURL1ABCD"}},
        {{{"twitch", "<b>a</b> $(reboot)"}}, {"https://www.twitch.tv/%3Cb%3Ea%3C%2Fb%3E%20%24%28reboot%29"}},
        {{{"lightning1", "CD"}}, {}},
        {{{"lightning0", "LNURL1AB;reboot"}}, {}},
        {{{"website", "javascript:alert(1)"}}, {}},
        {{{"website", "mailto:a@b.example"}}, {}},
        {{{"website", "https://bad.example/\xff"}}, {}},
        {{{"twitch", ""}, {"twitter", "\xff"}, {"promo", "https://x.example"}}, {}},
        {{}, {}},
    };
    // The first key labels a failure; the empty message has no first key and gets an empty label.
    for (const auto& [data, urls] : cases) EXPECT_EQ(Opened(data), urls) << (data.empty() ? "" : data.begin()->first);

    // The link lets its holder withdraw the prize.
    EXPECT_FALSE(Logged().Contains(LogLevel::Info, "LNURL1AB"));
    // With the app for these links switched off on the device, a well-formed lightning message
    // opens nothing.
    World().state.device.Set("settings/apps/lightning", false);
    EXPECT_THAT(Opened({{"lightning0", "LNURL1AB"}}), IsEmpty());
}

TEST_F(CloudMessagingServiceTest, OnlyAMessageThatThePlayerTappedIsHandled) {
    Service().EnableCloudMessaging(true);
    Pump();
    // This message arrived but was not opened by the player, so its link must stay closed. The
    // next one carries its data directly, without a wrapper, and counts as tapped.
    World().Push(Json::Parse(R"({"data": {"website": "https://w.example"}, "opened": false})"));
    World().Push(Json::Parse(R"({"website": "https://w.example/tapped"})"));
    Pump();
    EXPECT_THAT(_urls, ElementsAre("https://w.example/tapped"));
}

TEST_F(CloudMessagingServiceTest, ATokenIsSentOnceAndTurningOffDeletesItButKeepsTheLastSent) {
    Service().EnableCloudMessaging(true);
    Pump();
    const std::string token = DeviceToken();
    EXPECT_EQ(World().state.ledger.Get("players/" + UserId() + "/pushToken"), token);
    EXPECT_EQ(Prefs().LastSentFcmToken(), token);
    Service().RequestCloudMessaging();
    Pump();
    // The token is unchanged since it was last sent, so the second request for messaging sends
    // nothing.
    EXPECT_THAT(Requests("/fcm-token-update"), SizeIs(1));

    Service().EnableCloudMessaging(false);
    Pump();
    EXPECT_FALSE(Service().PushNotificationsEnabled().Value());
    EXPECT_EQ(DeviceToken(), "");
    // The device's token is gone, but the preference still holds the last one that was sent.
    EXPECT_EQ(Prefs().LastSentFcmToken(), token);
    EXPECT_FALSE(Logged().Contains(LogLevel::Info, token));
}

TEST_F(CloudMessagingServiceTest, WhereTheSystemBlocksThemTheToggleSendsThePlayerToTheSettings) {
    Prefs().SetCloudMessagingEnabled(false);
    AllowNotifications(false);
    Service().OnApplicationResume();
    Service().TogglePushNotifications();
    // The cast gives null when the top popup is missing or of another kind, and the assertion
    // below stops the test before it is used.
    const auto alert = std::dynamic_pointer_cast<UI::Popups::CommonAlertPopupController>(
        Core().PopupsStack().TopPopupController().Value());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->Title().Value(), "Notifications are off");
    // The toggle showed the alert instead of switching on, so the preference is still off.
    EXPECT_FALSE(Prefs().CloudMessagingEnabled());

    // The button starts the visit to the settings. With the permission granted in between, the
    // return to the app switches messaging on and logs one opt-in, with the resume as its place.
    alert->PrimaryButtonTapped();
    AllowNotifications(true);
    Service().OnApplicationResume();
    Pump();
    EXPECT_TRUE(Service().PushNotificationsEnabled().Value());
    EXPECT_THAT(Events("cloud_messaging_opt_in"), SizeIs(1));
    EXPECT_EQ(Events("cloud_messaging_opt_in").at(0)["location_in_app"], "application_resume");

    // Without a visit to the settings, a return asks nothing.
    Service().EnableCloudMessaging(false);
    Service().OnApplicationResume();
    EXPECT_FALSE(Service().PushNotificationsEnabled().Value());
    // Still the one event from before: the permission is granted, but this return did not follow a
    // visit to the settings.
    EXPECT_THAT(Events("cloud_messaging_opt_in"), SizeIs(1));
}

} // namespace
} // namespace Orvak::Pelto
