/*
 * Spreads trials over forked processes that write their results into one shared mapping. A counter
 * at its start hands out the trials, so a quick worker simply takes more of them. The parent waits
 * for all workers, copies the results out and releases the mapping.
 */
#include "Levels/Trials.h"

#include "Base/Log.h"
#include "Game/Tessarin/Bot/HeadlessRound.h"
#include "Game/Tessarin/Core/GameConfiguration.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <system_error>

namespace Orvak::Levels {
namespace {

/// Where the results begin in the memory that the workers share: after the counter of trials taken.
constexpr std::size_t ResultsOffset = 64;

// The atomic increment gives each index to one worker only, so results need no lock. A worker
// stops once its index passes the end.
void Work(std::span<const Tessarin::LevelInfo> levels, std::span<const Trial> trials, std::atomic<std::size_t>& next,
    TrialResult* results) {
    Log::SetConsoleLevel(std::nullopt);
    for (std::size_t i = next++; i < trials.size(); i = next++) {
        TrialResult& result = results[i];
        try {
            const Tessarin::LevelInfo& level = levels[trials[i].level];
            const auto round = Tessarin::HeadlessRound::Play(level, trials[i].seed);
            // A win with 32 of 40 bubbles used leaves 8, whose points are taken off below; a lost
            // round takes off nothing.
            const int leftOver = round.won ? std::max(level.NumBubbles - round.usedBubbles, 0) : 0;
            result = {
                .won = round.won,
                .usedBubbles = round.usedBubbles,
                .score = round.score,
                // The configuration was read during the round, and is kept for the rest of the process.
                .scoreOfShots = round.score - leftOver * Tessarin::GameConfiguration::Main().RemainingBubbleScore,
            };
        } catch (const std::exception& error) {
            // Replaces the whole result, so a failed round also counts as not won, and the worker
            // goes on to its next trial.
            result = {.failed = true};
            std::fprintf(stderr, "level %d, seed %llu: %s\n", levels[trials[i].level].Number,
                static_cast<unsigned long long>(trials[i].seed), error.what());
        }
    }
}

} // namespace

std::vector<TrialResult> RunTrials(
    std::span<const Tessarin::LevelInfo> levels, std::span<const Trial> trials, int jobs) {
    if (trials.empty()) return {};
    static_assert(sizeof(std::atomic<std::size_t>) <= ResultsOffset);
    const std::size_t size = ResultsOffset + sizeof(TrialResult) * trials.size();
    // `MAP_SHARED` is what lets the parent see the children's writes; ordinary memory becomes a
    // separate copy after `fork`.
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    auto* next = new (memory) std::atomic<std::size_t>(0);
    auto* results = reinterpret_cast<TrialResult*>(static_cast<char*>(memory) + ResultsOffset);
    std::uninitialized_default_construct_n(results, trials.size());

    // Output still buffered here would be copied into each child and printed again by its flush.
    std::fflush(nullptr);
    std::vector<pid_t> workers;
    for (int job = 0; job < std::max(jobs, 1); ++job) {
        const pid_t pid = fork();
        if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (pid == 0) {
            Work(levels, trials, *next, results);
            // `_exit` skips the exit handlers inherited from the parent, but also the flushing of
            // streams, so that is done by hand.
            std::fflush(nullptr);
            _exit(0);
        }
        workers.push_back(pid);
    }
    bool allEnded = true;
    for (const pid_t pid : workers) {
        int status = 0;
        waitpid(pid, &status, 0);
        // Keeps waiting after a bad exit, so the mapping is not released while others still write.
        allEnded = allEnded && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Copied before the unmapping, and the throw comes after it, so the memory is released either
    // way.
    std::vector<TrialResult> copied(results, results + trials.size());
    munmap(memory, size);
    if (!allEnded) throw std::runtime_error("A worker died before its trials were done.");
    return copied;
}

// Counts from 1, so a longer run begins with the seeds of a shorter one.
std::vector<std::uint64_t> Seeds(int count) {
    std::vector<std::uint64_t> seeds;
    for (int i = 1; i <= count; ++i) seeds.push_back(static_cast<std::uint64_t>(i));
    return seeds;
}

} // namespace Orvak::Levels
