/*
 * Checks the SDK as a whole: its construction, the component that drives it from frame to frame,
 * and the services hanging on it, such as crash reports, analytics, remote values, preferences and
 * local notifications. Each test starts from the fixture's fresh world and steers it by advancing
 * time, sending window events, switching the network or restarting the run. The outcome is read
 * from what the world, the log and the recorded events have collected.
 */
#include "Pelto/PeltoSDK.h"

#include "Base/Json.h"
#include "Engine/Scene/Scene.h"
#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/RemoteConfig.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Notifications/LocalNotificationControl.h"
#include "Pelto/PeltoLifeCycle.h"
#include "Pelto/UI/OverlayCanvas.h"
#include "support/SdkFixture.h"

namespace Orvak::Pelto {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Kind = Engine::WindowEvent::Kind;
using PeltoSDKTest = Testing::SdkFixture;

TEST_F(PeltoSDKTest, AFailedConstructionIsRememberedRatherThanRetried) {
    PeltoConfig::Override({{"playPassphrase", ""}});
    // Sdk is passed as a function, not called, so that the matcher can call it and catch what it
    // throws.
    EXPECT_THAT(Sdk, ThrowsMessage<std::runtime_error>("PeltoConfig not configured properly"));
    PeltoConfig::Override({{"playPassphrase", "mended"}});
    // The passphrase is filled in by now, yet the first failure is thrown again.
    EXPECT_THAT(Sdk, ThrowsMessage<std::runtime_error>("PeltoConfig not configured properly"));
}

TEST_F(PeltoSDKTest, TheFirstLifeCycleOutlivesItsSceneAndAloneDrivesTheSdk) {
    const PeltoLifeCycle* first = PeltoLifeCycle::Instance();
    UI::OverlayCanvas::Create();
    int backPresses = 0;
    // Starts below zero because subscribing already delivers one value.
    int ticks = -1;
    const Connection back = PeltoSDK::OnRequestNavigateBack().Connect([&] { ++backPresses; });
    SubscriptionGroup group;
    Core().OneSecondTickTock().Subscribe([&] { ++ticks; }).AddTo(group);

    // The new scene brings a life cycle of its own, which must give way to the one that survived
    // the load.
    Engine::Scene::Current().Register("Next", [] { Engine::Object::Create("Again").Add<PeltoLifeCycle>(); });
    Engine::Scene::Current().Load("Next");
    Advance(0.1);
    App().Send({.kind = Kind::Back});
    Advance(2.5);
    EXPECT_THAT(Engine::Scene::Current().FindAll<PeltoLifeCycle>(), ElementsAre(first));
    EXPECT_EQ(backPresses, 1);
    // One tick comes with the first frame and two more within the 2.6 seconds. A second life cycle
    // driving the same SDK would make the count higher.
    EXPECT_EQ(ticks, 3);
}

TEST_F(PeltoSDKTest, OnlyEscapedExceptionsInTheLogReachCrashReporting) {
    OLog::Error("handled");
    Log::Exception("escaped");
    Advance(0.1);
    EXPECT_THAT(Reports(), ElementsAre("escaped"));
    Logged().Take(LogLevel::Exception);
}

TEST_F(PeltoSDKTest, EventsKeepTheirOwnParameterOrderAndSendBooleansAsIntegers) {
    AnalyticsManager::LogSignInAccount("google", false, true, "sign_in_panel", false, false);
    // The texts are compared as written, so the order of the parameters counts. It differs from
    // the order of the arguments: the panel is the fourth argument but comes last. The only true
    // argument shows up as converted_anonymous with the value 1.
    EXPECT_EQ(Json::Write(Events("sign_in_orvak_account").at(0)),
        R"({"service":"google","new_player":0,"has_supported_wallet":0,"has_lightning_wallet":0,)"
        R"("converted_anonymous":1,"location_in_app":"sign_in_panel"})");
}

TEST_F(PeltoSDKTest, RemoteValuesFallBackToTheDefaultsWhileOffline) {
    RemoteConfig& config = Sdk().RemoteConfig();
    World().network.SetUp(false);
    // Offline the fetch still completes, and the key then has its default of false. An unknown key
    // has no value at all, which differs from false.
    Await(config.Fetch());
    EXPECT_EQ(config.GetOptionalBool(RemoteConfigData::Keys::AllowReferrals), false);
    EXPECT_FALSE(config.GetLong("unknown") || config.GetOptionalBool("unknown"));
    World().network.SetUp(true);
    Await(config.Fetch());
    EXPECT_TRUE(config.GetBool(RemoteConfigData::Keys::AllowReferrals));
}

TEST_F(PeltoSDKTest, PreferencesOutlastTheRun) {
    Core().UserPrefs().SetShownSurveyId("s1", true);
    RestartRun();
    EXPECT_TRUE(Core().UserPrefs().HasShownSurveyId("s1"));
    // This id begins with the stored one, so a search for a matching part of the text would
    // wrongly find it.
    EXPECT_FALSE(Core().UserPrefs().HasShownSurveyId("s12"));
}

TEST_F(PeltoSDKTest, ALocalNotificationIsLoggedOnlyIfItArrivesInTheForeground) {
    Core().LocalNotificationControl().ScheduleNotification("Soon", "", StartTime + 1s);
    Core().LocalNotificationControl().ScheduleNotification("Later", "", StartTime + 5s);
    Advance(3);
    // The pause falls between the two delivery times. Both notifications are displayed, but the
    // second arrives while the app is paused and so leaves no line in the log.
    App().SetPaused(true);
    Advance(4);
    EXPECT_THAT(World().notifications.Displayed(), SizeIs(2));
    EXPECT_TRUE(Logged().Contains(LogLevel::Info, R"(title "Soon" was delivered)"));
    EXPECT_FALSE(Logged().Contains(LogLevel::Info, "Later"));
}

} // namespace
} // namespace Orvak::Pelto
