/*
 * Runs the benchmark program as a child process and checks what it prints and how it starts its X
 * display. The first test parses name and value pairs from its output and recomputes the ratios
 * from the absolute figures. The second puts a fake X server first on the path to record the
 * arguments, then starts the real server with them and looks at its sockets.
 */
#include "Base/Files.h"
#include "Base/Text.h"
#include "support/ChildProcess.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace Orvak::Bench {
namespace {

using Figures = std::map<std::string, double>;

Figures RunQuickBench(int& status) {
    // The program is found in the tests' own folder, and the quotes keep a path with spaces in one
    // piece for the shell.
    const std::string command = "'" + (Files::ProgramFolder() / "velmora-bench").string() + "' --quick 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    Figures figures;
    char buffer[256];
    // Reading goes on to the end of the output before the pipe is closed, so the child is not cut
    // off while it prints. A line that does not begin with a word and a number is passed over.
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) {
        std::istringstream line(buffer);
        std::string name;
        double value = 0;
        if (line >> name >> value) figures[name] = value;
    }
    // The status is what pclose reports, zero for a clean exit, or -1 if the pipe could not be
    // opened.
    status = pipe ? pclose(pipe) : -1;
    return figures;
}

TEST(BenchTest, QuickRunPrintsEveryFigureAndTheRatiosFollowFromThem) {
    // The child inherits the environment, so a forced driver would reach the benchmark too.
    if (std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "Another video driver is forced.";
    int status = 0;
    Figures figures = RunQuickBench(status);
    ASSERT_EQ(status, 0);

    for (const char* name :
        {"start_ratio", "frame_ratio", "logic_ms", "open_ms", "open_first_ms", "growth_ratio", "memory_ratio",
            "loaded_memory_ratio", "memory_drift_mb", "background_cpu_ratio", "floor_first_frame_ms", "floor_frame_ms",
            "floor_peak_mb", "start_ms", "frame_worst_ms", "logic_worst_ms", "tour_peak_mb", "loaded_tour_peak_mb",
            "frame_20_rows_ms", "frame_200_rows_ms", "foreground_cpu_ms", "background_cpu_ms"}) {
        // The presence check must come first, because indexing the map would insert a missing
        // figure as 0.
        ASSERT_TRUE(figures.contains(name)) << name;
        EXPECT_TRUE(std::isfinite(figures[name]) && figures[name] >= 0) << name;
    }
    // Absolute figures that a real run must have measured.
    for (const char* name : {"floor_first_frame_ms", "floor_frame_ms", "start_ms", "frame_worst_ms", "tour_peak_mb",
             "loaded_tour_peak_mb", "floor_peak_mb", "foreground_cpu_ms"}) {
        EXPECT_GT(figures[name], 0) << name;
    }
    const struct {
        const char* ratio;
        const char* over;
        const char* under;
    } ratios[] = {
        {"start_ratio", "start_ms", "floor_first_frame_ms"},
        {"frame_ratio", "frame_worst_ms", "floor_frame_ms"},
        {"growth_ratio", "frame_200_rows_ms", "frame_20_rows_ms"},
        {"memory_ratio", "tour_peak_mb", "floor_peak_mb"},
        {"loaded_memory_ratio", "loaded_tour_peak_mb", "floor_peak_mb"},
    };
    for (const auto& [ratio, over, under] : ratios) {
        // The slack covers the rounding of printed figures: a ratio of 2 may be off by 0.022, and
        // the fixed 0.002 keeps small ratios from needing an exact match.
        EXPECT_NEAR(figures[ratio], figures[over] / figures[under], 0.01 * figures[ratio] + 0.002) << ratio;
    }
    EXPECT_NEAR(figures["memory_drift_mb"], figures["memory_after_all_mb"] - figures["memory_after_first_mb"], 0.01);
}

/// The bench's own display, like the tests', leaves no folder of sockets behind in the machine's temporary folder.
TEST(BenchTest, TheDisplayOfTheBackgroundPartListensOnNothingThatOutlivesIt) {
    namespace fs = std::filesystem;
    const Files::TemporaryFolder folder;
    // An X server of the test's own in the real one's place, which notes how the bench starts it and fails at once.
    const fs::path stand = folder.Path() / "Xvfb";
    // The script writes each argument in single quotes to a file beside itself, named after $0, so
    // the words can go through a shell again unchanged.
    Files::WriteAtomic(stand, "#!/bin/sh\nfor word; do printf \"'%s' \" \"$word\"; done >\"$0.arguments\"\nexit 1\n");
    fs::permissions(stand, fs::perms::owner_all);
    // Only the folder's place at the front of PATH makes the benchmark pick the script over the
    // real server.
    const int status = std::system(fmt::format(
        "PATH='{}':\"$PATH\" '{}' --part background --quick --data '{}' >/dev/null 2>&1", folder.Path().string(),
        (Files::ProgramFolder() / "velmora-bench").string(), (folder.Path() / "data").string())
            .c_str());
    EXPECT_NE(status, 0) << "a display that does not start stops the part";
    const auto arguments = Files::Read(folder.Path() / "Xvfb.arguments");
    ASSERT_TRUE(arguments) << "the bench started no display";

    // The real server, started as the bench starts it.
    Testing::ChildProcess display("Xvfb " + *arguments + " 2>/dev/null");
    // The first line that the server writes is its display number, which names the sockets to look
    // for.
    const auto number = display.ReadLine();
    ASSERT_TRUE(number) << *arguments;
    const Testing::DisplaySockets sockets = Testing::SocketsOf(*number);
    // An abstract socket has no file and vanishes with its process, while one in the file system
    // can stay behind.
    EXPECT_TRUE(sockets.isAbstract) << *arguments;
    EXPECT_FALSE(sockets.isInTheFileSystem) << *arguments;
}

} // namespace
} // namespace Orvak::Bench
