#include "Drive/Driver.h"

#include "Base/Text.h"
#include "Drive/Command.h"
#include "Drive/Target.h"
#include "Engine/Resources/Resources.h"

namespace Orvak::Drive {
namespace {

using Kind = Engine::WindowEvent::Kind;

constexpr std::size_t DeepestInclude = 16;

/// A failure that already names its line and shows the screen.
class LineFailure final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Driver::FrameSeconds));
}

/// Only the work that the I/O needs runs meanwhile: the rest waits for the next frame, however long the I/O takes. A
/// reply is queued for delivery before its request stops counting as in flight, so what is queued for I/O once none
/// is in flight still belongs to this frame: left to the next, a reply would land in one frame or the other as the
/// threads happen to run. What a delivery sends in turn is waited for as well.
void FinishIo() {
    using namespace std::chrono_literals;
    Runtime& runtime = Runtime::Current();
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (true) {
        while (runtime.IoInFlight() > 0) {
            if (std::chrono::steady_clock::now() > deadline) throw Failure("A request never ended.");
            if (runtime.WaitForIoWork(20ms)) runtime.RunPostedForIo();
        }
        if (runtime.RunPostedForIo() == 0) return;
        // A request that a delivery sent may have ended already, its reply queued.
        if (runtime.IoInFlight() == 0 && !runtime.WaitForIoWork(TimeSpan::zero())) return;
    }
}

} // namespace

Driver::Driver(DriverOptions options) : _options(std::move(options)) {
    App::Settings& settings = _options.settings;
    if (settings.dataFolder.empty()) settings.dataFolder = _temporaryData.Path();
    if (!settings.seed) settings.seed = 1;
    if (!settings.startTime) settings.startTime = ParseIso("2030-01-15T12:00:00Z");
    settings.repeatableIds = true;
    Launch();
}

void Driver::Run(std::string_view script, std::string_view scriptName) {
    int number = 0;
    for (const std::string& untrimmed : Text::Split(script, '\n')) {
        ++number;
        const std::string line = Text::Trim(untrimmed);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunLine(line);
        } catch (const LineFailure&) {
            throw;
        } catch (const std::exception& error) {
            const std::string where = fmt::format("{}:{}: {}\n  {}", scriptName, number, line, error.what());
            throw LineFailure(fmt::format("{}\n\n{}\n{}", where, DescribeScreen(), where));
        }
    }
}

void Driver::RunFile(const std::filesystem::path& file) {
    if (_runningFiles.size() == DeepestInclude) throw Failure("The scripts include each other.");
    const auto path = _runningFiles.empty() ? file : _runningFiles.back().parent_path() / file;
    const auto script = Files::Read(path);
    if (!script) throw Failure("Cannot read " + path.string());
    _runningFiles.push_back(path);
    Run(*script, path.string());
    _runningFiles.pop_back();
}

void Driver::Step() {
    Engine::Application& application = Application();
    if (application.IsInBackground() || application.IsQuitting()) {
        _secondsInBackground += FrameSeconds;
        return;
    }
    if (_options.showWindow && _options.realTime) {
        application.Window().WaitForNextFrame();
        for (const auto& event : application.Window().PollEvents()) {
            if (event.kind == Kind::Quit) throw Failure("The window was closed.");
        }
    }
    _options.beforeFrame();
    application.Step(FrameSeconds + std::exchange(_secondsInBackground, 0));
    _options.afterFrame();
    FinishIo();
    _problems.Check();
}

void Driver::Wait(double seconds) {
    for (int frames = std::max(FramesIn(seconds), 1); frames > 0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& done, double seconds) {
    for (int frames = FramesIn(seconds); !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Send(Engine::WindowEvent event) {
    if (Application().IsInBackground() || Application().IsQuitting())
        throw Failure("The game is not in the foreground.");
    Application().Send(std::move(event));
    Step();
}

void Driver::Tap(Vec2 point) {
    Send({Kind::PointerDown, point});
    Step();
    Send({Kind::PointerUp, point});
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Send({Kind::PointerDown, from});
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Send({Kind::PointerMove, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
    }
    Send({Kind::PointerUp, to});
    Step();
}

void Driver::Restart() {
    if (_run) Quit();
    Launch();
}

void Driver::Quit() {
    _options.settings.startTime = Clock::UtcNow() + Seconds(std::exchange(_secondsInBackground, 0));
    _run.reset();
    _problems.Check();
}

Engine::Application& Driver::Application() {
    if (!_run) throw Failure("The game has quit.");
    return _run->Application();
}

void Driver::Launch() {
    App::Host host = _options.host;
    host.prepare = [this] {
        Engine::Resources::Missing().Add([this](const std::string& path) { _problems.Note("Missing asset: " + path); });
        _options.host.prepare();
    };
    _run.emplace(_options.settings, _options.showWindow, host);
    // The first frame builds the first scene. What goes wrong in it is reported later, so that a script can allow it.
    _options.beforeFrame();
    Application().Step(FrameSeconds);
    _options.afterFrame();
    FinishIo();
}

void Driver::RunLine(std::string_view line) {
    Arguments arguments(line);
    const Command& command = TakeCommand(arguments);
    command.run(*this, arguments);
    if (!arguments.AtEnd())
        throw Failure(fmt::format("Too many arguments for: {} {}", command.name, command.parameters));
    if (command.name != "allow") _problems.Check();
}

} // namespace Orvak::Drive
