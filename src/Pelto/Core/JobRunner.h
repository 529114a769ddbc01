#pragma once

#include "Base/Task.h"

#include <deque>
#include <functional>
#include <string>

namespace Orvak::Pelto {

struct Job {
    /// Also the name of the analytics event that its start logs.
    std::string id;
    /// The runner keeps the closure until the job has ended, so it may be a capturing coroutine.
    std::function<Task<>()> callback;
};

/// Runs named jobs one at a time. A job that fails ends in the fatal-error alert and takes the schedule with it.
class JobRunner final {
public:
    using ErrorDisplay = std::function<void(const std::string& message)>;

    explicit JobRunner(ErrorDisplay showFatalError) : _showFatalError(std::move(showFatalError)) {}

    /// Starts the job now. If another is running, it is neither run nor queued, and the answer is false.
    bool Run(std::string id, std::function<Task<>()> callback);
    void Schedule(std::string id, std::function<Task<>()> callback);
    bool IsBusy() const { return _busy; }

private:
    bool CanStart() const;
    Task<> Perform(Job job);
    void TryNextScheduled();

    ErrorDisplay _showFatalError;
    std::deque<Job> _schedule;
    bool _busy = false;
};

} // namespace Orvak::Pelto
