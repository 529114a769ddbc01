/*
 * Moves a test's clock by hand: time passes in steps of at most 20 ms, with a pump after each, so
 * that work posted by one step runs before the next. Pump itself spends real time on I/O but
 * leaves the run's clock alone.
 */
#include "support/RunFixture.h"

namespace Orvak::Testing {
namespace {

constexpr TimeSpan ClockStep = std::chrono::milliseconds(20);

/// Work that keeps posting itself, such as a loop around `Yield`, must not stall a pump.
constexpr int MostRoundsWithoutIo = 1000;

} // namespace

RunFixture::RunFixture() {
    _runtime.emplace(RuntimeOptions{.startTime = StartTime, .dataFolder = DataFolder()});
}

RunFixture::~RunFixture() {
    // The run ends before the log is read, so an exception logged while it shuts down fails the
    // test too.
    _runtime.reset();
    for (const std::string& line : _log.Lines(LogLevel::Exception)) ADD_FAILURE() << "Exception in the log: " << line;
}

void RunFixture::RestartRun(std::uint64_t seed) {
    _runtime.emplace(RuntimeOptions{.seed = seed, .startTime = Clock::UtcNow(), .dataFolder = DataFolder()});
}

void RunFixture::Pump() {
    Runtime& runtime = Runtime::Current();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int rounds = 0; rounds < MostRoundsWithoutIo;) {
        const bool waiting = runtime.IoInFlight() > 0;
        if (waiting) runtime.WaitForPost(ClockStep);
        // `waiting` was read before the work ran, so a round that began with I/O in flight is
        // followed by another, which runs what that I/O posted.
        if (runtime.RunPosted() == 0 && !waiting) return;
        if (!waiting) ++rounds;
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Some I/O never ended.");
    }
}

void RunFixture::Advance(double seconds) {
    Pump();
    for (TimeSpan left = Seconds(seconds); left > TimeSpan::zero(); left -= ClockStep) {
        Runtime::Current().Advance(TotalSeconds(std::min(left, ClockStep)));
        Pump();
    }
}

bool RunFixture::PumpUntil(const std::function<bool()>& done, double seconds) {
    Pump();
    // Steps are whole here, unlike in Advance: 0.05 seconds allows three steps of 20 ms, where
    // Advance takes 20, 20 and 10.
    for (TimeSpan left = Seconds(seconds); !done(); left -= ClockStep) {
        if (left <= TimeSpan::zero()) return false;
        Advance(TotalSeconds(ClockStep));
    }
    return true;
}

} // namespace Orvak::Testing
