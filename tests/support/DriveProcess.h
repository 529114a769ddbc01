#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Orvak::Testing {

/// The driver playing the real game as a process of its own, so that it can end as a phone ends an app: by a kill at
/// any moment. Its output goes to `log`. A killed process removes none of its temporary files, so they go into the
/// folder above `data`, which the test removes.
class DriveProcess final {
public:
    using Clock = std::chrono::steady_clock;

    DriveProcess(const std::filesystem::path& data, const std::vector<std::string>& options,
        const std::filesystem::path& script, const std::filesystem::path& log);
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;
    ~DriveProcess();

    /// The exit status once it has ended by itself; nothing if it is still running.
    std::optional<int> Ended();
    /// Waits until the moment, or less if it ends by itself first; its exit status then.
    std::optional<int> EndsBefore(Clock::time_point moment);
    /// Its exit status, or 128 and the signal that ended it.
    int Wait();
    void Kill();

private:
    pid_t _pid = 0;
};

} // namespace Orvak::Testing
