#include "Base/Text.h"
#include "Drive/Driver.h"
#include "Drive/Reach.h"
#include "Drive/Target.h"
#include "support/ChildProcess.h"
#include "support/SampleHost/SampleHost.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

namespace Orvak::App {
namespace {

/// A tap, and the line of the log which tells that its target has come up.
struct Step {
    std::string cue;
    std::string target;
    Vec2 position;
};

/// A program that plays a game in a window, and what the driver must be given to play the same.
struct Program {
    std::string name;
    Host host;
    std::string title; ///< What its window is called: written out here, so that a host that takes another's fails.

    friend void PrintTo(const Program& program, std::ostream* stream) { *stream << program.name; }
};

/// Rehearses the steps without a window, to learn where their targets lie on the phone's screen.
void Locate(std::span<Step> steps, const Host& host) {
    Drive::Driver driver({.host = host});
    for (Step& step : steps) {
        step.position = Drive::Reach(driver, {.text = step.target});
        driver.Tap(step.position);
    }
}

bool ReadUntil(Testing::ChildProcess& game, std::string_view text) {
    while (const auto line = game.ReadLine()) {
        if (Text::Contains(*line, text)) return true;
    }
    return false;
}

void Click(const std::string& title, Vec2 position) {
    constexpr int Reduction = 3;
    const Vec2 screen = Engine::Screen().size;
    const Vec2 window = screen / Reduction;
    const Vec2 pointer = Vec2{position.x, screen.y - position.y} / Reduction;
    // The whole title, so that each program is found by its own name alone, and in time or not at all.
    const std::string command = fmt::format("timeout 60 xdotool search --sync --onlyvisible --name '^{}$' "
                                            "windowsize %1 {:.0f} {:.0f} windowfocus --sync %1 sleep 1 "
                                            "mousemove --window %1 {:.0f} {:.0f} click --window 0 1",
        title, window.x, window.y, pointer.x, pointer.y);
    EXPECT_EQ(std::system(command.c_str()), 0);
}

class FirstRunTest : public testing::TestWithParam<Program> {};

TEST_P(FirstRunTest, ClickingThroughTheRealWindowSignsInForGood) {
    if (std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "Another video driver is forced.";
    const Program& program = GetParam();
    Step steps[] = {
        {"Job check_dependencies ended", "I agree"},
        {"Job sign_in ended", "Sign in with Google"},
        {"Job sign_in_with_google started", "Ada Fenwick"},
    };
    Locate(steps, program.host);

    const Files::TemporaryFolder data;
    {
        const Testing::VirtualDisplay display;
        // The time limit ends the log, and with it the wait for a line that never comes.
        Testing::ChildProcess game(fmt::format("timeout 90 '{}/{}' --verbose --data '{}' 2>&1",
            Files::ProgramFolder().string(), program.name, data.Path().string()));
        for (const Step& step : steps) {
            ASSERT_TRUE(ReadUntil(game, step.cue)) << step.cue;
            Click(program.title, step.position);
        }
        ASSERT_TRUE(ReadUntil(game, "Job initialize ended"));
        EXPECT_EQ(game.Stop(), 0);
    }

    Drive::Driver({.settings = {.dataFolder = data.Path()}, .host = program.host}).Run(R"(until "Hi, I'm Spark!")");
}

INSTANTIATE_TEST_SUITE_P(Programs, FirstRunTest,
    testing::Values(
        Program{"velmora", {}, "Velmora"}, Program{"velmora-sample-host", Testing::SampleHost(), "Pelto Sample Host"}),
    [](const auto& info) { return info.param.name == "velmora" ? "Game" : "SampleHost"; });

} // namespace
} // namespace Orvak::App
