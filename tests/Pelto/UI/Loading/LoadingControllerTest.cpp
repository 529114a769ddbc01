/*
 * Runs the loading controller from its first step and checks the panels, requests, log lines and
 * analytics it leaves behind. The fixture holds the start-up back, so a test can change the device
 * before Begin creates the controller and wakes it. Jobs are then pumped until the runner is idle,
 * which is also the case when a panel waits for the player.
 */
#include "Pelto/UI/Loading/LoadingController.h"

#include "Pelto/Core/JobRunner.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/UI/Loading/PrivacyController.h"
#include "Pelto/UI/Progress/ProgressController.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::UI {
namespace {

using PanelType = LoadingController::PanelType;

class StartUpTest : public Testing::SignedInFixture {
protected:
    StartUpTest() : SignedInFixture({}, Start::Later) {}

    void Begin() {
        _loading = Sdk().CreateLoadingController();
        _loading->OnAwake();
        RunJobs();
    }

    static void RunJobs() {
        PumpUntil([] { return !Core().JobRunner().IsBusy(); });
    }

    // Progress as a step number from 0 to 16. Sixteenths are exact in a float, so tests may
    // compare with EXPECT_EQ: 0.25 gives 4 and 0.375 gives 6.
    [[nodiscard]] float Sixteenths() const { return _loading->ProgressController()->Progress().Value() * 16; }

    std::shared_ptr<LoadingController> _loading;
};

TEST_F(StartUpTest, AReturningPlayerPassesEveryStepInOrderAndSendsNoProfileUpdate) {
    StartUp();
    EXPECT_EQ(Requests("/profile/initialise").size(), 1u);
    EXPECT_EQ(Requests("/profile/update").size(), 1u);

    RestartRun();
    // Drops what the first run logged, as only the steps of the second are to be counted below.
    Logged().Take(LogLevel::Info);
    StartUp();

    std::vector<std::string> steps = Logged().Lines(LogLevel::Info);
    std::erase_if(steps, [](const std::string& line) { return line.find("Progress -> ") == std::string::npos; });
    ASSERT_EQ(steps.size(), 17u);
    for (int step = 0; step <= 16; ++step) EXPECT_THAT(steps[step], testing::HasSubstr(fmt::format("-> {}: ", step)));
    // Both counts are still those of the first run, so the second sent neither request.
    EXPECT_EQ(Requests("/profile/initialise").size(), 1u);
    EXPECT_EQ(Requests("/profile/update").size(), 1u);
    EXPECT_THAT(Reports(), testing::IsEmpty());
}

TEST_F(StartUpTest, ANewDeviceLanguageUpdatesTheProfile) {
    StartUp();
    // The language changes only after a first start-up has given the profile the old one; the last
    // update must then carry the new one.
    World().state.device.Set("settings/language", "de");

    RestartRun();
    StartUp();

    EXPECT_EQ(Requests("/profile/update").back().body["deviceLanguage"], "de");
}

TEST_F(StartUpTest, OnlyTheFirstPrivacyAnswerCounts) {
    Begin();
    EXPECT_EQ(_loading->CurrentPanel(), PanelType::Privacy);
    EXPECT_EQ(Sixteenths(), 4);

    _loading->PrivacyController()->OnDisagreeClick();
    // Both clicks come before the jobs run, so the second finds the first answer given but not yet
    // worked through. The refusal stands, and is reported once.
    _loading->PrivacyController()->OnAgreeClick();
    RunJobs();

    EXPECT_EQ(_loading->CurrentPanel(), PanelType::SignIn);
    EXPECT_EQ(Sixteenths(), 6);
    EXPECT_TRUE(Core().UserPrefs().PrivacyPolicyAsked());
    EXPECT_FALSE(Sdk().HasConsentToShowPersonalizedAds());
    EXPECT_EQ(Events("sign_in").size(), 1u);
    EXPECT_THAT(Events("ad_tracking"), testing::ElementsAre(Dynamic(DynamicMap{{"allow", 0}})));
}

TEST_F(StartUpTest, MissingCloudDependenciesEndItBeforeAnyRequest) {
    World().state.device.Set("cloudDependencies", "missing");

    Begin();

    EXPECT_THAT(FatalError(), testing::HasSubstr("cloud kit: missing"));
    EXPECT_THAT(Requests(), testing::IsEmpty());
}

} // namespace
} // namespace Orvak::Pelto::UI
