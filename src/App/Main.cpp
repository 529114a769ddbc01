/*
 * Reads the options, sets the log level and plays one run, all inside `RunProgram`, so that an
 * exception becomes the exit status.
 */
#include "App/CommandLine.h"
#include "App/GameRun.h"

namespace Orvak::App {
namespace {

void Main(int argc, const char* const* argv) {
    Settings settings;
    bool verbose = false;
    CommandLine commandLine("Velmora, a bubble shooter.", settings);
    commandLine.AddText("link", settings.link, "A link to open in the game");
    commandLine.AddFlag("--verbose", verbose, "Print the whole log");
    if (!commandLine.Parse(argc, argv)) return;
    // Looked up only when no folder was given, since it throws if the environment names no home.
    if (settings.dataFolder.empty()) settings.dataFolder = DefaultDataFolder();

    Log::SetConsoleLevel(verbose ? LogLevel::Info : LogLevel::Warning);
    GameRun run(settings, true);
    run.Play();
}

} // namespace
} // namespace Orvak::App

int main(int argc, char** argv) {
    return Orvak::App::RunProgram("velmora", [&] { Orvak::App::Main(argc, argv); });
}
