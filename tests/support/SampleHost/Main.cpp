#include "App/CommandLine.h"
#include "App/GameRun.h"
#include "Base/Files.h"
#include "support/SampleHost/SampleHost.h"

namespace Orvak::Testing {
namespace {

void Main(int argc, const char* const* argv) {
    App::Settings settings;
    bool verbose = false;
    App::CommandLine commandLine("Pelto Sample Host, a game on the SDK with its leagues, duels and store.", settings);
    commandLine.AddText("link", settings.link, "A link to open in the game");
    commandLine.AddFlag("--verbose", verbose, "Print the whole log");
    if (!commandLine.Parse(argc, argv)) return;
    // A sandbox of its own, new each time unless one is named, so that it never meets the game's save.
    std::optional<Files::TemporaryFolder> fresh;
    if (settings.dataFolder.empty()) settings.dataFolder = fresh.emplace().Path();

    Log::SetConsoleLevel(verbose ? LogLevel::Info : LogLevel::Warning);
    App::GameRun run(settings, true, SampleHost());
    run.Play();
}

} // namespace
} // namespace Orvak::Testing

int main(int argc, char** argv) {
    return Orvak::App::RunProgram("velmora-sample-host", [&] { Orvak::Testing::Main(argc, argv); });
}
