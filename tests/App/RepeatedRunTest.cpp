#include "Base/Dynamic.h"
#include "Base/Files.h"
#include "Base/Text.h"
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

using Rows = std::map<std::string, std::string>;

/// What a run leaves behind: every line that it logged, the sandbox's rows as "tree:path" once the flows below have
/// been played and at the end, and the preferences.
struct Trace {
    std::vector<std::string> log;
    Rows rowsAfterTheFlows;
    Rows rows;
    std::string preferences;
};

Rows RowsIn(const fs::path& folder) {
    Rows rows;
    const Sandbox::StateFile file(folder, [&](std::string_view tree, std::string_view path, const Dynamic& value) {
        rows[fmt::format("{}:{}", tree, path)] = value.ToString();
    });
    return rows;
}

/// The flows that write what a player's run draws or the system picks anew: a score, which has a random salt, and a
/// withdrawal link, which names the backend's address. The sample host has no levels.
void PlayTheFlowsOfChance(Drive::Driver& driver, bool isSampleHost) {
    const fs::path steps = Files::ProgramFolder() / "journeys" / "steps";
    if (isSampleHost) {
        driver.Run("until #ClaimInterstitial\ntap #ClaimInterstitial/Close\ngone #ClaimInterstitial");
    } else {
        driver.Run("level 1\nuntil #LevelGoalsPopup\nautoplay\nuntil #WinPopup 40\ntap #Leave\nuntil #GameBar");
    }
    driver.RunFile(steps / "open_claim_panel.drive");
    driver.Run("tap #Claim_tidepool\ntap #SheetClaim\ntap \"Redeem\"");
    driver.RunFile(steps / "close_share.drive");
    driver.RunFile(steps / "paid_once.drive");
}

Trace Play(const Host& host, bool isSampleHost, const fs::path& folder, std::uint64_t seed) {
    Trace trace;
    {
        std::mutex mutex;
        const Log::Hook hook([&](LogLevel, std::string_view line) {
            const std::scoped_lock lock(mutex);
            trace.log.emplace_back(line);
        });
        Drive::Driver driver({.settings = {.dataFolder = folder, .seed = seed}, .host = host});
        driver.RunFile(Files::ProgramFolder() / "journeys" / "at_home.drive");
        PlayTheFlowsOfChance(driver, isSampleHost);
        // Before the monkey's skipped time lets the sandbox forget what the flows kept.
        driver.Quit();
        trace.rowsAfterTheFlows = RowsIn(folder);
        driver.Restart();
        // Random input of every kind: network cuts, restarts and skipped time among it.
        driver.Run(fmt::format("monkey 2000 {}", seed));
        driver.Quit();
    }
    trace.rows = RowsIn(folder);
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

std::optional<std::string> Parting(const Rows& first, const Rows& second) {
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
    const Trace first = Play(host, test.isSampleHost, folder.Path() / "first", test.seed);
    const Trace second = Play(host, test.isSampleHost, folder.Path() / "second run", test.seed);
    ASSERT_GT(first.rows.size(), 100U) << "the run reached the backend";
    const auto kept = [&](std::string_view part) {
        return std::ranges::any_of(
            first.rowsAfterTheFlows, [&](const auto& row) { return Text::Contains(row.first, part); });
    };
    EXPECT_EQ(kept("ledger:once/scores/"), !test.isSampleHost) << "a score was sent";
    EXPECT_TRUE(kept("/answers/")) << "a withdrawal was agreed";
    EXPECT_EQ(Parting(first.log, second.log), std::nullopt);
    EXPECT_EQ(Parting(first.rowsAfterTheFlows, second.rowsAfterTheFlows), std::nullopt);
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
