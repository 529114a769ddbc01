/*
 * Runs driver scripts against a small application and checks taps, failure messages, error
 * handling, restarts and repeatability. Launch starts a driver whose start callback builds a
 * screen with a long list, a hidden cover and moving particles. The rows note their taps in the
 * fixture, and FailureOf turns a script's exception into text that can be matched.
 */
#include "Drive/Driver.h"

#include "Engine/Graphics/Picture.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Ui.h"
#include "Engine/World/ParticleSystem.h"

#include <gmock/gmock.h>

namespace Orvak::Drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DriverTest : public testing::Test {
protected:
    void Launch(std::uint64_t seed = 1) {
        // The previous application ends before the next one starts.
        driver.reset();
        driver.emplace(DriverOptions{.settings = {.seed = seed}, .host = {.start = [this] { BuildScreen(); }}});
    }

    std::string FailureOf(std::string_view script) {
        try {
            driver->Run(script);
            // A script that passes returns text that no expected reason matches, so the check
            // fails with a readable message.
            return "no failure";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // Both are declared before the driver and so outlive it, because the rows and the cover hold
    // pointers into this fixture.
    std::vector<std::string> tapped;
    Ui::ObjectRef cover;
    std::optional<Driver> driver;

private:
    void BuildScreen() {
        Ui::Nodes rows;
        // Forty rows of 200 make the list 8000 high, so the later levels are reached only by
        // scrolling.
        for (int level = 1; level <= 40; ++level) {
            const std::string text = fmt::format("Level {}", level);
            rows.push_back(Ui::Label{.text = text}.Height(200).OnTap([this, text] { tapped.push_back(text); }));
        }
        // The cover is added after the list and fills the same area, so once active it lies over
        // the rows and takes their touches.
        Engine::Object& canvas = Ui::Canvas::Create("Canvas").Owner();
        Ui::Append(canvas, Ui::Scroll{.children = rows}.Named("List").Fill());
        Ui::Append(canvas, Ui::Box{}.Named("Cover").Ref(&cover).Fill().BlocksTouches().Hidden());
        canvas.CreateChild("Sparks").Add<Engine::ParticleSystem>(
            Engine::ParticleEffect{.rate = 60, .area = {1000, 1000}, .speed = {100, 400}, .size = {60}});
    }
};

TEST_F(DriverTest, TapsWhatAFingerCanReachAndNothingElse) {
    Launch();
    // Level 35 has 6800 of rows above it, so the driver must scroll down, and then back for the
    // last tap. A text matches by whole words: "1" finds "Level 1", while "Leve" finds nothing.
    driver->Run("tap \"Level 3\"\ntap \"Level 35\"\ntap \"1\"");
    cover->SetActive(true);
    EXPECT_THAT(FailureOf("tap \"Level 2\""), HasSubstr("is covered by #Cover"));
    EXPECT_THAT(tapped, ElementsAre("Level 3", "Level 35", "Level 1"));
}

TEST_F(DriverTest, AFailureNamesItsLineAndShowsTheScreen) {
    Launch();
    const std::string failure = FailureOf("# A comment\nexpect #Canvas/List\n\nexpect \"Level 41\"");
    EXPECT_THAT(failure, HasSubstr("script:4: expect \"Level 41\""));
    EXPECT_THAT(failure, HasSubstr("#List"));

    // The case with the pause comes last because nothing resumes the application after it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"absent \"Level 1\"", "is on the screen"},
        {"expect \"Leve\"", "is not on the screen"},
        {"expect #List/Canvas", "is not on the screen"},
        {"until #Cover 1", "did not appear"},
        {"waiter 1", "no such command"},
        {"wait soon", "not a number"},
        {"wait 1 2", "Too many arguments"},
        {"type \"open", "closing quote"},
        {"include nowhere.drive", "Cannot read"},
        {"pause\nback", "not in the foreground"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(reason));
}

TEST_F(DriverTest, ErrorsFailTheScriptUnlessTheyWereAnnounced) {
    Launch();
    Log::Exception("Out of bubbles");
    // An error logged between scripts fails the next command, even one that waits for no time. It
    // is reported once, or it would fail the later scripts as well.
    EXPECT_THAT(FailureOf("wait 0"), HasSubstr("Not allowed: Out of bubbles"));
    Engine::Sprite::Load("Images/Nowhere");
    EXPECT_THAT(FailureOf("wait 0"), HasSubstr("Missing asset: Images/Nowhere"));

    // The permission matches part of a message and lasts beyond the script that gave it.
    driver->Run("allow \"bubbles\"");
    Log::Exception("Out of bubbles");
    EXPECT_NO_THROW(driver->Run("wait 0"));
}

TEST_F(DriverTest, ARestartKeepsTheDataFolderAndTheCalendar) {
    Launch();
    const DateTime start = Clock::UtcNow();
    const auto folder = Runtime::Current().DataFolder();
    driver->Run("skip 3600\npause\nwait 10\nresume\nrestart\nexpect \"Level 1\"");
    // The skipped 3600 seconds and the 10 spent in the background both count, and the slack leaves
    // room for the frames that commands take.
    EXPECT_NEAR(TotalSeconds(Clock::UtcNow() - start), 3610, 0.2);
    EXPECT_EQ(Runtime::Current().DataFolder(), folder);
}

TEST_F(DriverTest, TheSameSeedAndScriptGiveTheSamePicture) {
    const auto pictureFor = [this](std::uint64_t seed) {
        Launch(seed);
        driver->Run("drag 500 500 500 1500\nwait 0.3");
        return driver->Application().CaptureScreen(0.25f);
    };
    const Engine::Picture first = pictureFor(7);
    EXPECT_TRUE(pictureFor(7) == first);
    // Another seed must change the picture, or the equality above would prove nothing. The
    // particles' random motion makes the difference.
    EXPECT_FALSE(pictureFor(8) == first);
}

} // namespace
} // namespace Orvak::Drive
