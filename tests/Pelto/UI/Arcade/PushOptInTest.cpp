/*
 * Checks when push messages get switched on, by opening the home panel, restarting, and reading
 * the user preferences together with the opt-in events. The event's location tells which moment
 * asked, so a second or misplaced request shows up as a wrong list.
 */
#include "Base/Json.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/PeltoCore.h"
#include "Sandbox/World.h"
#include "support/ScreenFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::UI::Arcade {
namespace {

using namespace testing;

class PushOptInTest : public Testing::ScreenFixture {
protected:
    static std::vector<std::string> OptInLocations() {
        std::vector<std::string> found;
        for (const auto& event : Sandbox::World::Current().cloud.Analytics().Events())
            if (event.name == "cloud_messaging_opt_in") found.push_back(event.details["location_in_app"].StringOr());
        return found;
    }
    void OpenHome() { Play("tap #GameBar/MenuButton\nuntil #HomePanel\nwait 1"); }
};

TEST_F(PushOptInTest, TheHomePanelTurnsPushOnAtItsFirstShowingOfTheInstallationOnly) {
    OpenHome();
    EXPECT_TRUE(Sdk().Core().UserPrefs().CloudMessagingAsked());
    EXPECT_TRUE(Sdk().Core().UserPrefs().CloudMessagingEnabled());
    // The device's token is written out as JSON so that it compares equal to the stored database
    // value.
    Play("db expect ledger:players/{uid}/pushToken " +
         Json::Write(Sandbox::World::Current().state.device.Get("pushToken")));

    // Switching push off by hand makes a repeated opt-in visible: after the restart the preference
    // must still be off, with no second event.
    Sdk().Core().UserPrefs().SetCloudMessagingEnabled(false);
    Play("back\nwait 1\nrestart\nuntil #GameBar/MenuButton");
    OpenHome();
    EXPECT_THAT(OptInLocations(), ElementsAre("pelto_first_open"));
    EXPECT_FALSE(Sdk().Core().UserPrefs().CloudMessagingEnabled());
}

TEST_F(PushOptInTest, AfterSignUpTheStartUpAsksAndTheHomePanelStaysSilent) {
    Play(R"(db set ledger:remoteConfig/notifications_ask_location "after_signup")");
    Play("restart\nuntil #GameBar/MenuButton");
    OpenHome();
    EXPECT_THAT(OptInLocations(), ElementsAre("after_signup"));
}

} // namespace
} // namespace Orvak::Pelto::UI::Arcade
