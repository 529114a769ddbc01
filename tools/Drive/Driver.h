#pragma once

#include "App/GameRun.h"
#include "Base/Files.h"
#include "Drive/Arguments.h"
#include "Drive/Problems.h"

namespace Orvak::Drive {

struct DriverOptions {
    /// Left open, the data folder is a temporary one, the seed 1 and the start time 2030-01-15T12:00:00Z. Ids come from
    /// the seed in any case.
    App::Settings settings;
    App::Host host;
    bool showWindow = false;
    /// With a window, frames follow the real clock unless this is false; a benchmark runs them as fast as they come.
    bool realTime = true;
    /// Called just before and just after the application runs each frame.
    std::function<void()> beforeFrame = [] {};
    std::function<void()> afterFrame = [] {};
};

/// Runs the real game on a stepped clock and works it as a player would. A test can mix script lines with C++:
///
///     Drive::Driver driver;
///     driver.Run(R"(tap "Play")");
///     EXPECT_EQ(Engine::Scene::Current().Name(), "Levels");
///
/// Whatever goes wrong throws: also an exception in the log, a missing text or a missing asset.
class Driver final {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    explicit Driver(DriverOptions options = {});

    /// A failure names the line and shows what is on the screen.
    void Run(std::string_view script, std::string_view scriptName = "script");
    /// A relative path is taken from the folder of the file that is running.
    void RunFile(const std::filesystem::path& file);

    /// One frame. The clock stands still for it until the requests in flight have been answered.
    void Step();
    void Wait(double seconds);
    /// Runs frames until `done` holds; false if it does not within `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double seconds);

    /// Sends an event and runs the frame that takes it.
    void Send(Engine::WindowEvent event);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.25);

    /// Quits and launches again, with the same data folder and the calendar where it stood.
    void Restart();
    /// Quits, and fails if that or anything before it went wrong. Nothing but `Restart` may follow.
    void Quit();

    /// From now on, errors that contain `text` are expected.
    void Allow(std::string text) { _problems.Allow(std::move(text)); }

    [[nodiscard]] Engine::Application& Application();

private:
    void Launch();
    void RunLine(std::string_view line);

    DriverOptions _options;
    Files::TemporaryFolder _temporaryData;
    Problems _problems;
    std::vector<std::filesystem::path> _runningFiles;
    float _secondsInBackground = 0;
    std::optional<App::GameRun> _run;
};

} // namespace Orvak::Drive
