/*
 * Turns the command line into one of three jobs on the level files. `Verify` plays the stored
 * levels and only reports, while `Author` and `CalibrateHandDrawn` pass levels through
 * `Calibrate`, which changes them in memory, and then write back those that the bot won. Failures
 * leave each job as exceptions, which pass through `Main` to `RunProgram`.
 */
#include "App/CommandLine.h"
#include "Base/Text.h"
#include "Levels/Author.h"
#include "Levels/Calibrate.h"
#include "Levels/LevelFiles.h"
#include "Levels/Patterns.h"
#include "Levels/Trials.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

namespace Orvak::Levels {
namespace {

using Tessarin::LevelInfo;

constexpr std::string_view Usage = R"(velmora-levels COMMAND [OPTIONS]

  verify     The bot plays every level over the seeds; prints the share of rounds won for each 25 levels and fails
             if a level is never won.
  author     Composes levels from tools/Levels/Patterns.txt and writes them, with the bubbles and stars that the
             bot's rounds give (levels 31 to 500 unless --from and --to say otherwise).
  calibrate  Sets the bubbles and stars of levels drawn by hand from the bot's rounds (--from and --to).

Options: --seeds N (16), --jobs N (the processors), --from N, --to N.
)";

constexpr int FirstComposed = 31;
constexpr int LastLevel = 500;
constexpr int LevelsPerLine = 25;
// Has to match the waves of `Difficulty`, or the places in the report of `Verify` would mix easy
// and hard levels.
constexpr std::size_t WaveLength = 10;
constexpr int AttemptsToCompose = 12;
constexpr int FewestHandDrawnBubbles = 15;

// A zero in `from` or `to` means that the option was not given: `Author` then takes its defaults,
// and `CalibrateHandDrawn` refuses to run.
struct Options {
    std::string command;
    PlayOptions play;
    int from = 0;
    int to = 0;
};

// Options and the command may come in any order, but a second bare word is refused because
// `command` is already filled.
Options Parse(int argc, const char* const* argv) {
    // `hardware_concurrency` may return 0 when the count is unknown, hence at least one job.
    Options options{.play = {.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))}};
    // Each name points at the field of `options` that it fills, so one branch below serves all
    // four.
    std::map<std::string_view, int*> numbers{{"--seeds", &options.play.seeds}, {"--jobs", &options.play.jobs},
        {"--from", &options.from}, {"--to", &options.to}};
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (const auto found = numbers.find(word); found != numbers.end()) {
            // An option at the very end has no value to read and gets the same error as one that
            // is not a number.
            const auto value = i + 1 < argc ? Text::ParseInt64(argv[i + 1]) : std::nullopt;
            if (!value || *value <= 0) throw std::invalid_argument(fmt::format("{} takes a number above 0", word));
            *found->second = static_cast<int>(*value);
            // Steps over the value, which would otherwise be read as the next word.
            ++i;
        } else if (word == "--help" || word == "-h") {
            options.command = "help";
        } else if (options.command.empty() && !word.starts_with('-')) {
            options.command = word;
        } else {
            throw std::invalid_argument(fmt::format("\"{}\" is not understood (see --help)", word));
        }
    }
    return options;
}

// Level 1 gets exactly 0, which `Calibrate` treats as a case of its own with the most generous
// bubbles. Others get 60% of the usual difficulty, so 0.5 becomes 0.3.
double HandDrawnDifficulty(int number) {
    return number == 1 ? 0 : 0.6 * Difficulty(number);
}

// Plays each level with each seed in one batch, then sums the results per level, per group of 25
// and per place in the wave. The checks that throw come last, so the tables are printed even when
// the run fails.
void Verify(const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    const std::vector<LevelInfo> levels = LevelFiles().LoadAll();
    std::vector<Trial> trials;
    for (int level = 0; level < std::ssize(levels); ++level) {
        for (const auto seed : Seeds(options.play.seeds)) trials.push_back({level, seed});
    }
    const auto results = RunTrials(levels, trials, options.play.jobs);

    std::vector<int> wins(levels.size());
    std::vector<double> spare(levels.size());
    std::vector<int> faults;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        const LevelInfo& level = levels[trials[i].level];
        wins[trials[i].level] += results[i].won;
        // Adds the share of bubbles left: a win with 24 of 30 used adds 0.2. Lost rounds add
        // nothing, so the sums are later divided by wins, not by rounds.
        if (results[i].won)
            spare[trials[i].level] += 1 - static_cast<double>(results[i].usedBubbles) / level.NumBubbles;
        if (results[i].failed) faults.push_back(levels[trials[i].level].Number);
    }
    std::vector<int> neverWon;
    for (std::size_t first = 0; first < levels.size(); first += LevelsPerLine) {
        // The last group may be short: 60 levels give groups of 25, 25 and 10.
        const std::size_t last = std::min(first + LevelsPerLine, levels.size());
        int won = 0;
        double spareInWins = 0;
        for (std::size_t i = first; i < last; ++i) {
            won += wins[i];
            spareInWins += spare[i];
            if (wins[i] == 0) neverWon.push_back(levels[i].Number);
        }
        const int rounds = static_cast<int>(last - first) * options.play.seeds;
        fmt::print("levels {:3}-{:3}: {:4} of {:4} rounds won ({:5.1f}%), {:4.1f}% of the bubbles left in a win\n",
            levels[first].Number, levels[last - 1].Number, won, rounds, 100.0 * won / rounds,
            won > 0 ? 100 * spareInWins / won : 0.0);
    }
    // The same by place in the waves of ten, where the difficulty should climb.
    std::vector<std::pair<int, double>> byPlace(WaveLength);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Numbers start at 1, so level 1 falls in place 0, level 10 in place 9 and level 11 in
        // place 0 again.
        auto& [won, spareInWins] = byPlace[static_cast<std::size_t>(levels[i].Number - 1) % WaveLength];
        won += wins[i];
        spareInWins += spare[i];
    }
    std::vector<std::string> places;
    places.reserve(byPlace.size());
    for (const auto& [won, spareInWins] : byPlace)
        places.push_back(fmt::format("{:.0f}%", won > 0 ? 100 * spareInWins / won : 0.0));
    fmt::print("bubbles left in a win, by place in a wave of ten levels: {}\n", fmt::join(places, " "));

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print(
        "{} levels, {} seeds, {} jobs: {:.0f} s\n", levels.size(), options.play.seeds, options.play.jobs, seconds);

    // Gets the report out before one of the throws below ends the command.
    std::fflush(stdout);
    if (levels.size() < LastLevel) throw std::runtime_error(fmt::format("There are only {} levels.", levels.size()));
    if (!faults.empty()) throw std::runtime_error(fmt::format("Rounds failed on levels {}.", fmt::join(faults, ", ")));
    if (!neverWon.empty()) throw std::runtime_error(fmt::format("Never won: levels {}.", fmt::join(neverWon, ", ")));
    fmt::print("Every level was won.\n");
}

/// Whether a composed board is worth playing at all.
bool IsPlayable(const LevelInfo& level) {
    // Counts the slots that hold something; `monostate` stands for an empty one. A board needs six
    // rows, thirty filled slots and at least one goal, otherwise `Author` moves on to the next
    // attempt without playing it.
    int bubbles = 0;
    for (const auto& row : level.Tiles) {
        bubbles += static_cast<int>(std::ranges::count_if(
            row.Tiles, [](const Tessarin::TileInfo& tile) { return !std::holds_alternative<std::monostate>(tile); }));
    }
    return level.Rows >= 6 && bubbles >= 30 && !level.Goals.empty();
}

// Works in passes: compose a board for each pending number, calibrate them all together, write the
// ones that were won, and send the rest round again with a higher attempt. Levels already written
// stay on disk if a later pass throws.
void Author(const Options& options) {
    const LevelFiles files;
    const std::vector<Pattern> patterns = LoadPatterns(files.PatternsPath());
    const int from = options.from > 0 ? options.from : FirstComposed;
    const int to = options.to > 0 ? options.to : LastLevel;

    // Both lists cover the range with its ends included, and attempts are found by `number -
    // from`: with `from` at 31, level 45 uses index 14.
    std::vector<int> attempts(static_cast<std::size_t>(to - from + 1));
    std::vector<int> pending(attempts.size());
    for (std::size_t i = 0; i < pending.size(); ++i) pending[i] = from + static_cast<int>(i);
    while (!pending.empty()) {
        std::vector<LevelInfo> levels;
        std::vector<std::vector<std::string>> stacked;
        for (const int number : pending) {
            // A reference, so attempts spent here on unplayable boards still count in the next
            // pass. `Compose` gives the same board for the same attempt, so only a higher one
            // brings something new.
            int& attempt = attempts[static_cast<std::size_t>(number - from)];
            Composition composition = Compose(number, attempt, patterns);
            while (!IsPlayable(composition.level)) composition = Compose(number, ++attempt, patterns);
            levels.push_back(std::move(composition.level));
            stacked.push_back(std::move(composition.patterns));
        }
        // One call for the whole pass lets the worker processes share all its rounds. The
        // positions returned refer to `levels` and are sorted, as `binary_search` below requires.
        const auto lost = Calibrate(levels, options.play, Difficulty);
        std::vector<int> again;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const int number = levels[i].Number;
            int& attempt = attempts[static_cast<std::size_t>(number - from)];
            if (std::ranges::binary_search(lost, i)) {
                if (++attempt == AttemptsToCompose)
                    throw std::runtime_error(fmt::format("Level {} is never won.", number));
                again.push_back(number);
                continue;
            }
            // The number and the attempt recorded here are what `Compose` needs, with the same
            // patterns, to make this board again.
            files.Write(levels[i], fmt::format("Composed by velmora-levels author from {} (attempt {}).",
                                       fmt::join(stacked[i], ", "), attempt));
        }
        fmt::print("{} levels written, {} to compose again\n", pending.size() - again.size(), again.size());
        pending = std::move(again);
    }
}

// Works on levels that already exist and rewrites only their bubbles and stars. Both ends of the
// range must be named, so that no level is retuned by default.
void CalibrateHandDrawn(const Options& options) {
    if (options.from <= 0 || options.to < options.from) throw std::invalid_argument("calibrate needs --from and --to");
    const LevelFiles files;
    std::vector<LevelInfo> levels;
    // Loads the whole range before anything is written, so a missing or malformed file stops the
    // command with no level changed.
    for (int number = options.from; number <= options.to; ++number) levels.push_back(files.Load(number));
    // A new player is still learning to aim.
    PlayOptions play = options.play;
    play.fewestBubbles = FewestHandDrawnBubbles;
    const auto lost = Calibrate(levels, play, HandDrawnDifficulty);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A level that was never won keeps its file as it is but is still listed. The throw waits
        // until after the loop, so the other levels are saved first.
        if (!std::ranges::binary_search(lost, i)) files.WriteTuning(levels[i]);
        fmt::print("level {}: {} bubbles, stars {} {} {}{}\n", levels[i].Number, levels[i].NumBubbles,
            levels[i].Star1Score, levels[i].Star2Score, levels[i].Star3Score,
            std::ranges::binary_search(lost, i) ? ", NEVER WON" : "");
    }
    if (!lost.empty()) throw std::runtime_error("Some levels are never won.");
}

// `help` prints the usage and succeeds; a missing or unknown command prints it too, but then
// throws.
void Main(int argc, const char* const* argv) {
    const Options options = Parse(argc, argv);
    if (options.command == "verify") return Verify(options);
    if (options.command == "author") return Author(options);
    if (options.command == "calibrate") return CalibrateHandDrawn(options);
    fmt::print("{}", Usage);
    if (options.command != "help") throw std::invalid_argument("Name a command.");
}

} // namespace
} // namespace Orvak::Levels

int main(int argc, char** argv) {
    return Orvak::App::RunProgram("velmora-levels", [&] { Orvak::Levels::Main(argc, argv); });
}
