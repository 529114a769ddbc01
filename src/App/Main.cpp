#include "App/CommandLine.h"
#include "App/GameRun.h"

namespace Orvak::App {
namespace {

void Play(Engine::Application& application) {
    using Kind = Engine::WindowEvent::Kind;
    Engine::Window& window = application.Window();
    float seconds = 0;
    while (!application.IsQuitting()) {
        seconds += window.WaitForNextFrame(application.TargetFrameRate());
        for (Engine::WindowEvent& event : window.PollEvents()) {
            // These cannot wait for a frame: as on a phone, none runs in the background.
            if (event.kind == Kind::Quit) return;
            if (event.kind == Kind::Restored) application.SetPaused(false);
            application.Send(std::move(event));
        }
        if (!application.IsInBackground()) application.Step(std::exchange(seconds, 0));
    }
}

void Main(int argc, const char* const* argv) {
    Settings settings;
    bool verbose = false;
    CommandLine commandLine("Velmora, a bubble shooter.", settings);
    commandLine.AddText("link", settings.link, "A link to open in the game");
    commandLine.AddFlag("--verbose", verbose, "Print the whole log");
    if (!commandLine.Parse(argc, argv)) return;
    if (settings.dataFolder.empty()) settings.dataFolder = DefaultDataFolder();

    Log::SetConsoleLevel(verbose ? LogLevel::Info : LogLevel::Warning);
    GameRun run(settings, true);
    Play(run.Application());
}

} // namespace
} // namespace Orvak::App

int main(int argc, char** argv) {
    return Orvak::App::RunProgram("velmora", [&] { Orvak::App::Main(argc, argv); });
}
