#pragma once

#include "Base/Files.h"
#include "Base/Runtime.h"
#include "Base/Task.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace Orvak::Testing {

/// A run on a stepped clock, with a data folder of its own.
/// The test fails if it leaves an exception in the log that it has not taken.
class RunFixture : public testing::Test {
protected:
    /// 2030-01-15T12:00:00Z.
    static constexpr DateTime StartTime{std::chrono::seconds(1'894'708'800)};

    RunFixture();
    ~RunFixture() override;

    [[nodiscard]] const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }
    [[nodiscard]] CapturedLog& Logged() { return _log; }

    /// Ends the run and begins another, with the same data folder and the calendar where it stood.
    void RestartRun(std::uint64_t seed = RuntimeOptions().seed);

    /// Runs posted work and waits for I/O until there is none of either. The clock stands still.
    static void Pump();
    /// Moves the clock in small steps, pumping between them.
    static void Advance(double seconds);
    /// Pumps, and moves the clock if that is not enough, until `done` holds. False if it does not in `seconds`.
    static bool PumpUntil(const std::function<bool()>& done, double seconds = 120);

    /// Pumps until the task is done, and yields what awaiting it would.
    template <class T>
    static T Await(Task<T> task) {
        PumpUntil([&task] { return !task.IsPending(); });
        return task.Result();
    }

private:
    Files::TemporaryFolder _dataFolder;
    CapturedLog _log;
    std::optional<Runtime> _runtime;
};

} // namespace Orvak::Testing
