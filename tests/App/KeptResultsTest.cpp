#include "Base/Files.h"
#include "Base/Text.h"
#include "Drive/Driver.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "support/DriveProcess.h"
#include "support/SampleHost/SampleHost.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Orvak::App {
namespace {

namespace fs = std::filesystem;

/// Plays a script in a driver process of its own, so that it can end as a phone ends an app. Yields how it ended.
int PlayAlone(const fs::path& data, const std::string& script, bool isSampleHost) {
    const fs::path file = data.parent_path() / "first.drive";
    Files::WriteAtomic(file, script);
    std::vector<std::string> options;
    if (isSampleHost) options.emplace_back("--sample-host");
    return Testing::DriveProcess(data, options, file, data.parent_path() / "first.log").Wait();
}

constexpr int Killed = 128 + SIGKILL;

/// How the run in which the player won ends, and what the network does to the result meanwhile.
struct Ending {
    const char* name;
    /// Lines before the result leaves, where PATH stands for its request's path.
    std::vector<std::string_view> faults;
    /// Lines after the player was shown the result, up to the end of the run: a kill, or else a clean quit.
    std::vector<std::string_view> afterwards;
};

constexpr std::string_view Busy = R"(net reply PATH 503 {"status": 503, "msg": "Too many requests at once"})";
constexpr std::string_view TooMany = R"(net reply PATH 429 {"status": 429, "msg": "Slow down"})";

const std::vector<Ending>& Endings() {
    static const std::vector<Ending> endings{
        {"RefusedOnce", {Busy}, {"wait 0.3", "kill"}},
        {"AskedToSlowDown", {TooMany}, {"wait 0.3", "kill"}},
        {"RefusedThrice", {Busy, Busy, Busy}, {"wait 2", "kill"}},
        {"UnderTheNoConnectionAlert", {Busy, Busy, Busy, Busy}, {R"(until "Server busy" 15)", "kill"}},
        {"QuitAtOnce", {}, {}},
        {"QuitUnderTheNoConnectionAlert", {Busy, Busy, Busy, Busy}, {R"(until "Server busy" 15)"}},
        {"WithoutNetwork", {"net down"}, {"wait 1", "kill"}},
        {"KilledAtOnce", {}, {"kill"}},
        {"KilledWhileTheRequestIsHeld", {"net hold PATH"}, {"wait 1", "kill"}},
        {"KilledAfterTheReplyWasLost", {"net lose-reply PATH"}, {"wait 0.2", "kill"}},
    };
    return endings;
}

/// What was won, and how the next launch shows it.
struct Result {
    const char* name;
    bool isSampleHost;
    const char* path;
    /// From the home screen to the moment the player is shown the result, with FAULTS where the faults go.
    std::string_view win;
    /// From the next launch's home screen, checks that the result counts once.
    std::string_view check;
    /// The player's tickets in the day's draw once the check has run.
    int tickets;
};

/// A level won for 10 tickets; the next level adds 10 more, not 20 and not nothing.
constexpr Result Level{
    .name = "Level",
    .isSampleHost = false,
    .path = "/submit-score",
    .win = R"(include "JOURNEYS/at_home.drive"
FAULTS
level 1
until #LevelGoalsPopup
autoplay
until #WinPopup 40
)",
    .check = R"(until #PlayButton 30
wait 3
db expect events/velmora-2030-01-15/entries/{uid}/score 10
level 2
until #LevelGoalsPopup
autoplay
until #WinPopup 40
wait 3
db expect events/velmora-2030-01-15/entries/{uid}/score 20
)",
    .tickets = 20,
};

/// A duel for 10 bolts, won with 1,000 points against 900: its prize of 19 is claimed once, and the round's tickets
/// (1,000 points at 20 a ticket) count once.
constexpr Result Duel{
    .name = "Duel",
    .isSampleHost = true,
    .path = "/user/finish-round",
    .win = R"(include "JOURNEYS/signed_in.drive"
db set ledger:duels/rivalScore 900
include "JOURNEYS/steps/open_duels.drive"
include "JOURNEYS/steps/choose_duel.drive"
tap #PlayDuel
gone #DuelStartPanel
tap "+1,000"
tap "Finish round"
wait 0.6
FAULTS
tap "Finish duel"
)",
    .check = R"(until #GameBar/MenuButton 30
wait 1
include "JOURNEYS/steps/open_duels.drive"
until "Claim" 30
tap "Claim"
until "Won"
expect "109"
db expect esports:inventories/{uid}/bank/bolts 109
db expect events/velmora-2030-01-15/entries/{uid}/score 50
)",
    .tickets = 50,
};

/// The journeys' folder, quoted for an include, since a checkout's folder may hold spaces or quotes.
std::string JourneysFolder() {
    std::string quoted;
    for (const char c : (Files::ProgramFolder() / "journeys").string()) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted;
}

std::string Lines(const std::vector<std::string_view>& lines, std::string_view path) {
    std::string text;
    for (const std::string_view line : lines) text += Text::Replace(line, "PATH", path) + '\n';
    return text;
}

struct Case {
    const Result* result;
    const Ending* ending;
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.result->name << test.ending->name;
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Result* result : {&Level, &Duel})
        for (const Ending& ending : Endings()) cases.push_back({result, &ending});
    return cases;
}

/// Each case is a test of its own, so that the suite runs them side by side.
class KeptResultsTest : public testing::TestWithParam<Case> {};

TEST_P(KeptResultsTest, WhatThePlayerWasShownCountsOnceAfterTheNextLaunch) {
    const Result& result = *GetParam().result;
    const Ending& ending = *GetParam().ending;
    const Files::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    const std::string journeys = JourneysFolder();

    std::string win = Text::Replace(result.win, "JOURNEYS", journeys);
    win = Text::Replace(win, "FAULTS\n", Lines(ending.faults, result.path));
    const bool isKill = !ending.afterwards.empty() && ending.afterwards.back() == "kill";
    ASSERT_EQ(PlayAlone(data, win + Lines(ending.afterwards, result.path), result.isSampleHost), isKill ? Killed : 0)
        << Files::Read(folder.Path() / "first.log").value_or("");

    Drive::Driver driver(
        {.settings = {.dataFolder = data}, .host = result.isSampleHost ? Testing::SampleHost() : Host{}});
    driver.Run(Text::Replace(result.check, "JOURNEYS", journeys));
    // What the top bar's tickets pill shows.
    EXPECT_EQ(Pelto::PeltoSDK::Instance().CloudTournament().PlayerTickets().Value(), result.tickets);
    driver.Quit();
}

/// A job that holds the job runner until the run ends, as a slow request of another job would.
void HoldTheJobRunner() {
    const TaskSource<> held;
    Pelto::PeltoSDK::Instance().JobRunner().Schedule("held", [held] { return held.GetTask(); });
}

TEST(KeptResultsWhileAnotherJobRunsTest, WhatThePlayerWasShownIsKeptThoughItsJobHasNotStarted) {
    for (const Result* result : {&Level, &Duel}) {
        SCOPED_TRACE(result->name);
        const Files::TemporaryFolder folder;
        const std::string journeys = JourneysFolder();
        const std::string win = Text::Replace(result->win, "JOURNEYS", journeys);
        const std::size_t faults = win.find("FAULTS\n");
        ASSERT_NE(faults, std::string::npos);

        Drive::Driver driver({.settings = {.dataFolder = folder.Path() / "data"},
            .host = result->isSampleHost ? Testing::SampleHost() : Host{}});
        driver.Run(win.substr(0, faults));
        HoldTheJobRunner();
        // With no network either, only what was kept on disk can reach the next launch.
        driver.Run("net down\n" + win.substr(faults + std::string_view("FAULTS\n").size()) + "wait 1\n");
        driver.Restart();
        driver.Run(Text::Replace(result->check, "JOURNEYS", journeys));
        EXPECT_EQ(Pelto::PeltoSDK::Instance().CloudTournament().PlayerTickets().Value(), result->tickets);
        driver.Quit();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryEnding, KeptResultsTest, testing::ValuesIn(Cases()), [](const testing::TestParamInfo<Case>& info) {
        return std::string(info.param.result->name) + info.param.ending->name;
    });

} // namespace
} // namespace Orvak::App
