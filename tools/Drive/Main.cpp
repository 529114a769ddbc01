/*
 * Turns the command line into driver options, runs one script from a file or from standard input,
 * and then quits the game. A failure in any of these steps leaves as an exception through
 * RunProgram.
 */
#include "App/CommandLine.h"
#include "Drive/Command.h"
#include "Drive/Driver.h"
#include "support/SampleHost/SampleHost.h"

#include <iostream>

namespace Orvak::Drive {
namespace {

constexpr std::string_view Introduction =
    R"(Plays a script against the real game, on a stepped clock and without a display.

A TARGET is a "visible text", an #ObjectName or an #Ancestor/ObjectName. X and Y are the phone's pixels from the bottom
left. A line that starts with # is a comment.

)";

void Main(int argc, const char* const* argv) {
    DriverOptions options;
    bool sampleHost = false;
    bool verbose = false;
    std::string script;
    App::CommandLine commandLine(std::string(Introduction) + DescribeCommands(), options.settings);
    commandLine.AddFlag("--sample-host", sampleHost, "Run the sample host, which switches on all of the SDK");
    commandLine.AddFlag("--window", options.showWindow, "Show the run in a window, in real time");
    commandLine.AddFlag("--verbose", verbose, "Print the whole log");
    commandLine.AddText("script", script, "A file, or - for standard input");
    if (!commandLine.Parse(argc, argv)) return;
    if (script.empty()) throw Failure("Name a script, or - for standard input (see --help).");
    if (sampleHost) options.host = Testing::SampleHost();

    Log::SetConsoleLevel(verbose ? LogLevel::Info : LogLevel::Warning);
    Driver driver(std::move(options));
    if (script == "-") {
        // Text from standard input has no file behind it, so a relative path given to RunFile from
        // such a script is taken as it stands, not from a script's folder.
        driver.Run(std::string(std::istreambuf_iterator(std::cin), {}), "input");
    } else {
        driver.RunFile(script);
    }
    // Quits explicitly, because Quit checks the noted problems once more after the run is gone:
    // what goes wrong during shutdown still fails the script.
    driver.Quit();
}

} // namespace
} // namespace Orvak::Drive

int main(int argc, char** argv) {
    return Orvak::App::RunProgram("velmora-drive", [&] { Orvak::Drive::Main(argc, argv); });
}
