#include "App/CommandLine.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Bench/Background.h"
#include "Bench/Floor.h"
#include "Bench/Parts.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace Orvak::Bench {
namespace {

const auto Launched = SteadyClock::now();

constexpr std::string_view Usage = R"(Usage: velmora-bench [--quick] [--desktop WIDTHxHEIGHT]

Measures the game against a bare SDL program that opens the same window and draws one background and 133 sprites, and
prints one "name value" a line: the floor's figures, the game's, and the ratios between them. --quick plays only a
little of each part, to check that every figure comes out. Both windows are fitted into the usable area of a desktop,
1920x1040 unless --desktop gives another (3840x2080 for a 3840 x 2160 desktop).
)";

struct Target {
    std::string_view name;
    double most;
};

constexpr Target Targets[] = {{"start_ratio", 4}, {"frame_ratio", 4}, {"frame_worst_ms", 16.7}, {"logic_ms", 2},
    {"open_ms", 50}, {"open_first_ms", 50}, {"growth_ratio", 1.5}, {"memory_ratio", 2}, {"loaded_memory_ratio", 2},
    {"memory_drift_mb", 5}, {"background_cpu_ratio", 0.05}};

/// As WIDTHxHEIGHT, each at least the size of a phone's window; false for anything else.
bool ReadDesktop(std::string_view text) {
    Desktop desktop;
    const auto separator = text.find('x');
    if (separator == std::string_view::npos) return false;
    const auto width = std::from_chars(text.data(), text.data() + separator, desktop.width);
    const auto height = std::from_chars(text.data() + separator + 1, text.data() + text.size(), desktop.height);
    if (width.ec != std::errc{} || width.ptr != text.data() + separator || height.ec != std::errc{} ||
        height.ptr != text.data() + text.size() || desktop.width < 320 || desktop.height < 480)
        return false;
    Desktop::Current() = desktop;
    return true;
}

/// Each part runs in a process of its own, so that its launch and its memory are its own.
Figures RunPart(const std::string& part, bool quick, const std::filesystem::path& data = {}) {
    std::string command = fmt::format("'/proc/{}/exe' --part {}", getpid(), part);
    if (quick) command += " --quick";
    command += fmt::format(" --desktop {}x{}", Desktop::Current().width, Desktop::Current().height);
    if (!data.empty()) command += fmt::format(" --data '{}'", data.string());
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("Cannot start the part " + part);
    Figures figures;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::istringstream line(buffer);
        std::string name;
        double value = 0;
        if (line >> name >> value) {
            figures[name] = value;
            Print(name, value);
        }
    }
    if (pclose(pipe) != 0) throw std::runtime_error("The part " + part + " failed");
    return figures;
}

void RunAll(bool quick) {
    Figures all;
    const auto add = [&all](const Figures& figures) { all.insert(figures.begin(), figures.end()); };
    add(RunPart("floor", quick));
    const Files::TemporaryFolder data;
    add(RunPart("prepare", quick, data.Path()));
    add(RunPart("start", quick, data.Path()));
    const Files::TemporaryFolder toured;
    add(RunPart("first_tour", quick, toured.Path()));
    add(RunPart("frames", quick, toured.Path()));
    const Files::TemporaryFolder loaded;
    add(RunPart("loaded_tour", quick, loaded.Path()));
    add(RunPart("logic", quick));
    add(RunPart("growth", quick));
    add(RunPart("drift", quick));
    add(RunPart("background", quick, data.Path()));

    const auto ratio = [&all](
                           const char* over, const char* under) { return all[under] > 0 ? all[over] / all[under] : 0; };
    Figures results{
        {"start_ratio", ratio("start_ms", "floor_first_frame_ms")},
        {"frame_ratio", ratio("frame_worst_ms", "floor_frame_ms")},
        {"frame_worst_ms", all["frame_worst_ms"]},
        {"logic_ms", all["logic_worst_ms"]},
        {"open_ms", all["frame_open_ms"]},
        {"open_first_ms", all["frame_open_first_ms"]},
        {"growth_ratio", ratio("frame_200_rows_ms", "frame_20_rows_ms")},
        {"memory_ratio", ratio("tour_peak_mb", "floor_peak_mb")},
        {"loaded_memory_ratio", ratio("loaded_tour_peak_mb", "floor_peak_mb")},
        {"memory_drift_mb", all["memory_after_all_mb"] - all["memory_after_first_mb"]},
        {"background_cpu_ratio", ratio("background_cpu_ms", "foreground_cpu_ms")},
    };
    for (const Target& target : Targets) {
        if (!all.contains(std::string(target.name))) Print(std::string(target.name), results[std::string(target.name)]);
    }
    for (const Target& target : Targets) {
        const double value = results[std::string(target.name)];
        std::cerr << fmt::format("{:<22} {:>10.3f}  at most {:<6} {}\n", target.name, value, target.most,
            value <= target.most ? "met" : "MISSED");
    }
}

void RunChild(const std::string& part, bool quick, const std::filesystem::path& data) {
    const Amount amount{.quick = quick};
    if (part == "floor") return RunFloor(Launched, quick ? 60 : 600);
    if (part == "prepare") return PrepareReturningPlayer(data);
    if (part == "start") return RunStart(Launched, data);
    if (part == "first_tour") return RunFirstTour(amount, data);
    if (part == "frames") return RunFrames(amount, true, data);
    if (part == "loaded_tour") return RunLoadedTour(amount, data);
    if (part == "logic") return RunFrames(amount, false);
    if (part == "growth") return RunGrowth(amount);
    if (part == "drift") return RunDrift(amount);
    if (part == "background") return RunBackground(amount, data);
    throw std::runtime_error("There is no part " + part);
}

void Main(int argc, char** argv) {
    bool quick = false;
    std::string part;
    std::filesystem::path data;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--quick") {
            quick = true;
        } else if (argument == "--part" && index + 1 < argc) {
            part = argv[++index];
        } else if (argument == "--data" && index + 1 < argc) {
            data = argv[++index];
        } else if (argument == "--desktop" && index + 1 < argc && ReadDesktop(argv[index + 1])) {
            ++index;
        } else {
            std::cout << Usage;
            if (argument != "--help") throw std::runtime_error(fmt::format("Unknown argument: {}", argument));
            return;
        }
    }
    // Real OpenGL drawing with no display, the same for the floor and for the game.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Log::SetConsoleLevel(LogLevel::Warning);
    if (part.empty()) return RunAll(quick);
    RunChild(part, quick, data);
}

} // namespace
} // namespace Orvak::Bench

int main(int argc, char** argv) {
    return Orvak::App::RunProgram("velmora-bench", [&] { Orvak::Bench::Main(argc, argv); });
}
