#include "Bench/Parts.h"

#include "Base/Files.h"
#include "Drive/Driver.h"
#include "Engine/Resources/Resources.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace Orvak::Bench {
namespace {

constexpr double FrameMilliseconds = 1000.0 / 60;
constexpr double Tail = 0.99;
Vec2 DesktopSize() {
    return {static_cast<float>(Desktop::Current().width), static_cast<float>(Desktop::Current().height)};
}

/// A run of the game whose frames are timed and drawn with real OpenGL, as fast as they come.
struct TimedRun {
    explicit TimedRun(bool drawn, const std::filesystem::path& data = {}, std::function<void()> prepare = [] {}) {
        Drive::DriverOptions options;
        options.settings.dataFolder = data;
        options.settings.desktop = DesktopSize();
        options.showWindow = drawn;
        options.realTime = drawn;
        options.host.prepare = std::move(prepare);
        options.beforeFrame = [this] { frames.Begin(); };
        options.afterFrame = [this] { frames.End(); };
        driver.emplace(std::move(options));
    }

    /// Runs `script`, filing its frames under `label`.
    void Play(const std::string& label, std::string_view script) {
        Timed(label, [&] { driver->Run(script, label); });
    }

    /// Runs one of the tests' journeys, which the build links beside the program.
    void PlayJourney(const std::string& label, const std::string& journey) {
        Timed(label, [&] { driver->RunFile(Files::ProgramFolder() / "journeys" / journey); });
    }

    FrameTimes frames;
    std::optional<Drive::Driver> driver;

private:
    void Timed(const std::string& label, const std::function<void()>& play) {
        frames.SetLabel(label);
        play();
        if (std::getenv("BENCH_TRACE")) {
            const auto& times = frames.Of(label);
            fmt::print(stderr, "{}: {:.0f} MB resident; {} frames, median {:.2f}, 90% {:.2f}, 99% {:.2f} ms\n", label,
                ResidentMegabytes(), times.size(), Percentile(times, 0.5), Percentile(times, 0.9),
                Percentile(times, Tail));
        }
    }
};

std::string Repeat(int times, std::string_view script) {
    std::string repeated;
    for (int time = 0; time < times; ++time) repeated += script;
    return repeated;
}

/// A level file whose board has `rows` rows of three colours, alternately of 10 and 9 bubbles.
std::string LevelWithRows(int rows) {
    std::string text = "bubbles: 40\nstars: 220 710 1200\ncolors: red blue yellow\ngoal: 12 red\ngoal: 12 blue\n"
                       "boosters: none\nbackground: Beach\nboard:\n";
    constexpr std::string_view colours = "RYB";
    for (int row = 0; row < rows; ++row) {
        const int slots = row % 2 == 0 ? 10 : 9;
        if (row % 2 == 1) text += "  ";
        for (int slot = 0; slot < slots; ++slot) {
            text += colours[static_cast<std::size_t>((row / 2 + slot / 3) % 3)];
            text += slot + 1 < slots ? "   " : "\n";
        }
    }
    return text;
}

constexpr const char* Openings[] = {"arcade_home", "avatar_profile", "slot_machine", "draw", "map", "level"};

/// One launch of the game that opens and works the heavy screens, with the player's data in `data`: a new player's
/// unless `returning`.
FrameTimes Tour(Amount amount, bool drawn, const std::filesystem::path& data, bool returning) {
    const int drags = amount.quick ? 1 : 4;
    const int shots = amount.quick ? 2 : 8;
    TimedRun run(drawn, data);
    if (returning) {
        run.Play("setup", "until #PlayButton 30\nwait 1\n");
    } else {
        run.PlayJourney("setup", "at_home.drive");
    }

    run.Play("open_arcade_home", "tap #GameBar/MenuButton\nuntil #HomePanel\nwait 1\n");
    run.Play("open_avatar_profile", "tap #EditAvatar\nwait 1\n");
    run.Play(
        "avatar_grid", Repeat(drags, "drag 585 700 585 1600 0.4\nwait 0.6\ndrag 585 1600 585 700 0.4\nwait 0.6\n"));
    run.Play("setup", "scroll \"Generate\"\nwait 0.5\n");
    run.Play("open_slot_machine", "tap \"Generate\"\nwait 1\n");
    run.Play("slot_machine", "tap #SpinButton\nwait 4\n");
    run.Play("setup", "restart\nuntil #PlayButton\nwait 1\n");
    run.Play("open_draw", "tap #GameBar/TicketsPill\nuntil \"How it works\"\nwait 1\n");
    run.Play("setup", "restart\nuntil #PlayButton\nwait 1\n");
    run.Play("open_map", "tap #PlayButton\nuntil #LevelScreen\nwait 1\n");
    run.Play("map", Repeat(drags, "drag 585 600 585 1800 0.3\nwait 0.8\ndrag 585 1800 585 600 0.3\nwait 0.8\n"));
    run.Play("open_level", "level 360\nuntil #LevelGoalsPopup\nwait 1\n");
    run.Play("full_board", fmt::format("autoplay {}\n", shots));
    run.driver->Quit();
    return run.frames;
}

/// Threads that do nothing but count while they last, as the other programs of a loaded machine would keep its cores.
class BusyLoad final {
public:
    explicit BusyLoad(unsigned threads) {
        for (unsigned index = 0; index < threads; ++index) {
            _threads.emplace_back([](const std::stop_token& stop) {
                for (volatile std::uint64_t count = 0; !stop.stop_requested();) count = count + 1;
            });
        }
    }

    [[nodiscard]] std::size_t Threads() const { return _threads.size(); }

private:
    std::vector<std::jthread> _threads;
};

/// The longest frame while one of the screens opened.
double LongestOpening(FrameTimes frames) {
    double longest = 0;
    for (const char* opened : Openings) {
        for (const double time : frames.Of(fmt::format("open_{}", opened))) longest = std::max(longest, time);
    }
    return longest;
}

} // namespace

void PrepareReturningPlayer(const std::filesystem::path& data) {
    // Drawn, as the player's earlier launches were, so that the data folder keeps the pictures that they made.
    TimedRun run(true, data);
    run.PlayJourney("setup", "at_home.drive");
    // The home screen comes out from under the fade, as a player sees it.
    run.Play("setup", "wait 1\n");
    run.driver->Quit();
}

void RunStart(SteadyClock::time_point launched, const std::filesystem::path& data) {
    std::vector<SteadyClock::time_point> begun;
    SteadyClock::time_point ended;
    Drive::DriverOptions options;
    options.settings.dataFolder = data;
    options.settings.desktop = DesktopSize();
    options.showWindow = true;
    options.realTime = false;
    options.beforeFrame = [&] { begun.push_back(SteadyClock::now()); };
    options.afterFrame = [&] { ended = SteadyClock::now(); };
    Drive::Driver driver(std::move(options));
    driver.Run("until #PlayButton 30", "start");

    const auto milliseconds = [](auto from, auto to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    // The real loop waits for the next sixtieth of a second between frames that take less.
    double paced = milliseconds(launched, begun.front());
    for (std::size_t frame = 1; frame < begun.size(); ++frame) {
        paced += std::max(milliseconds(begun[frame - 1], begun[frame]), FrameMilliseconds);
    }
    paced += milliseconds(begun.back(), ended);
    Print("start_ms", paced);
    Print("start_busy_ms", milliseconds(launched, ended));
    Print("start_before_first_frame_ms", milliseconds(launched, begun.front()));
    Print("start_frames", static_cast<double>(begun.size()));
    driver.Quit();
}

void RunFirstTour(Amount amount, const std::filesystem::path& data) {
    FrameTimes frames = Tour(amount, true, data, false);
    for (const char* opened : Openings) {
        const auto& times = frames.Of(fmt::format("open_{}", opened));
        Print(fmt::format("frame_open_first_{}_ms", opened), times.empty() ? 0 : std::ranges::max(times));
    }
    Print("frame_open_first_ms", LongestOpening(frames));
}

void RunFrames(Amount amount, bool drawn, const std::filesystem::path& data) {
    const Files::TemporaryFolder fresh;
    const bool returning = !data.empty();
    FrameTimes frames = Tour(amount, drawn, returning ? data : fresh.Path(), returning);

    const std::string kind = drawn ? "frame" : "logic";
    double worst = 0;
    for (const char* scene : {"full_board", "map", "avatar_grid", "slot_machine"}) {
        const double tail = Percentile(frames.Of(scene), Tail);
        worst = std::max(worst, tail);
        Print(fmt::format("{}_{}_ms", kind, scene), tail);
    }
    Print(kind + "_worst_ms", worst);
    for (const char* opened : Openings) {
        const auto& times = frames.Of(fmt::format("open_{}", opened));
        Print(fmt::format("{}_open_{}_ms", kind, opened), times.empty() ? 0 : std::ranges::max(times));
    }
    Print(kind + "_open_ms", LongestOpening(frames));
    if (drawn) Print("tour_peak_mb", PeakResidentMegabytes());
}

void RunLoadedTour(Amount amount, const std::filesystem::path& data) {
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);
    const BusyLoad load(cores + (cores + 1) / 2);
    (void)Tour(amount, true, data, false);
    Print("loaded_tour_peak_mb", PeakResidentMegabytes());
    Print("load_threads", static_cast<double>(load.Threads()));
}

void RunGrowth(Amount amount) {
    const Files::TemporaryFolder assets;
    std::filesystem::create_directories(assets.Path() / "Levels");
    std::ofstream(assets.Path() / "Levels/1.txt") << LevelWithRows(20);
    std::ofstream(assets.Path() / "Levels/2.txt") << LevelWithRows(200);

    TimedRun run(true, {}, [&] { Engine::Resources::AddOverlay(assets.Path()); });
    run.PlayJourney("setup", "at_home.drive");
    const int shots = amount.quick ? 2 : 6;
    for (const int rows : {20, 200}) {
        const std::string label = fmt::format("{}_rows", rows);
        run.Play("setup", fmt::format("level {}\nuntil #LevelGoalsPopup\nwait 1\n", rows == 20 ? 1 : 2));
        run.Play(label, fmt::format("autoplay {}\n", shots));
        Print(fmt::format("frame_{}_ms", label), Percentile(run.frames.Of(label), 0.5));
    }
    run.driver->Quit();
}

void RunDrift(Amount amount) {
    const int levels = amount.quick ? 2 : 100;
    TimedRun run(false);
    run.PlayJourney("setup", "at_home.drive");
    const auto playLevel = [&](int number) { run.Play("level", fmt::format("level {}\nautoplay\nwait 3\n", number)); };
    playLevel(1);
    Print("memory_after_first_mb", ResidentMegabytes());
    for (int level = 2; level <= levels + 1; ++level) playLevel(level);
    Print("memory_after_all_mb", ResidentMegabytes());
    Print("levels_played", levels);
    run.driver->Quit();
}

} // namespace Orvak::Bench
