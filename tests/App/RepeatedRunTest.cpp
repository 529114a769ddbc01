#include "Base/Dynamic.h"
#include "Base/Files.h"
#include "Drive/Driver.h"
#include "Sandbox/State/StateFile.h"
#include "support/BusyThreads.h"
#include "support/SampleHost/SampleHost.h"

#include <gmock/gmock.h>

#include <mutex>
#include <thread>

namespace Orvak::App {
namespace {

namespace fs = std::filesystem;

/// What a run leaves behind: every line that it logged, the sandbox's rows as "tree:path", and the preferences.
struct Trace {
    std::vector<std::string> log;
    std::map<std::string, std::string> rows;
    std::string preferences;
};

Trace Play(const Host& host, const fs::path& folder, std::uint64_t seed) {
    Trace trace;
    {
        std::mutex mutex;
        const Log::Hook hook([&](LogLevel, std::string_view line) {
            const std::scoped_lock lock(mutex);
            trace.log.emplace_back(line);
        });
        Drive::Driver driver({.settings = {.dataFolder = folder, .seed = seed}, .host = host});
        driver.RunFile(Files::ProgramFolder() / "journeys" / "at_home.drive");
        // Random input of every kind: network cuts, restarts and skipped time among it.
        driver.Run(fmt::format("monkey 2000 {}", seed));
        driver.Quit();
    }
    const Sandbox::StateFile file(folder, [&](std::string_view tree, std::string_view path, const Dynamic& value) {
        trace.rows[fmt::format("{}:{}", tree, path)] = value.ToString();
    });
    trace.preferences = Files::Read(folder / "preferences.json").value_or("");
    return trace;
}

/// The first line at which two logs part, or nothing.
std::optional<std::string> Parting(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    const auto [left, right] = std::ranges::mismatch(first, second);
    if (left == first.end() && right == second.end()) return std::nullopt;
    const auto Line = [](auto at, const auto& lines) { return at == lines.end() ? std::string("(the end)") : *at; };
    return fmt::format("line {}: {} | {}", left - first.begin() + 1, Line(left, first), Line(right, second));
}

std::optional<std::string> Parting(
    const std::map<std::string, std::string>& first, const std::map<std::string, std::string>& second) {
    const auto [left, right] = std::ranges::mismatch(first, second);
    if (left == first.end() && right == second.end()) return std::nullopt;
    const auto Row = [](auto at, const auto& rows) {
        return at == rows.end() ? std::string("(the end)") : at->first + " = " + at->second;
    };
    return fmt::format("{} | {}", Row(left, first), Row(right, second));
}

struct RepeatedRun {
    const char* name;
    bool isSampleHost;
    bool isBusy;
    std::uint64_t seed;
};

void PrintTo(const RepeatedRun& run, std::ostream* out) {
    *out << run.name;
}

/// Each case is a test of its own, so that the suite runs them side by side, each within its own time.
class RepeatedRunTest : public testing::TestWithParam<RepeatedRun> {};

TEST_P(RepeatedRunTest, TheSameSeedAndScriptWriteTheSameLogDatabaseAndPreferences) {
    const RepeatedRun& test = GetParam();
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);
    const Testing::BusyThreads load(test.isBusy ? cores + cores / 2 : 0);
    const Host host = test.isSampleHost ? Testing::SampleHost() : Host{};
    // Two folders, one with a space, so that nothing may hang on where the data is.
    const Files::TemporaryFolder folder;
    const Trace first = Play(host, folder.Path() / "first", test.seed);
    const Trace second = Play(host, folder.Path() / "second run", test.seed);
    ASSERT_GT(first.rows.size(), 100U) << "the run reached the backend";
    EXPECT_EQ(Parting(first.log, second.log), std::nullopt);
    EXPECT_EQ(Parting(first.rows, second.rows), std::nullopt);
    EXPECT_EQ(first.preferences, second.preferences);
    EXPECT_THAT(first.preferences, testing::HasSubstr("lastSentFCMToken"));
}

INSTANTIATE_TEST_SUITE_P(IdleOrBusy, RepeatedRunTest,
    testing::Values(RepeatedRun{"GameIdle", false, false, 3}, RepeatedRun{"GameBusy", false, true, 4},
        RepeatedRun{"SampleHostIdle", true, false, 5}, RepeatedRun{"SampleHostBusy", true, true, 6}),
    [](const testing::TestParamInfo<RepeatedRun>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Orvak::App
