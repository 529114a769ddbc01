/*
 * Runs one job at a time, with _busy as the guard. Run refuses a job while another is going,
 * whereas Schedule queues it, and a job that ends starts the next.
 */
#include "Pelto/Core/JobRunner.h"

#include "Pelto/Analytics/PeltoAnalytics.h"

namespace Orvak::Pelto {

bool JobRunner::Run(std::string id, std::function<Task<>()> callback) {
    if (!CanStart()) return false;
    Perform({std::move(id), std::move(callback)});
    return true;
}

void JobRunner::Schedule(std::string id, std::function<Task<>()> callback) {
    _schedule.push_back({std::move(id), std::move(callback)});
    TryNextScheduled();
}

bool JobRunner::CanStart() const {
    if (_busy) OLog::Warning("Job runner busy");
    return !_busy;
}

Task<> JobRunner::Perform(Job job) {
    _busy = true;
    OLog::Info("Job " + job.id + " started");
    PeltoAnalytics::LogEvent(job.id);
    try {
        co_await job.callback();
    } catch (const std::exception& error) {
        // A failure also drops the jobs waiting behind the failed one.
        _schedule.clear();
        _showFatalError(error.what());
        PeltoAnalytics::LogException(error);
    }
    // Must precede TryNextScheduled, whose CanStart refuses while this is set.
    _busy = false;
    OLog::Info("Job " + job.id + " ended");
    TryNextScheduled();
}

void JobRunner::TryNextScheduled() {
    // Testing the queue first avoids a busy warning when nothing waits.
    if (_schedule.empty() || !CanStart()) return;
    Job next = std::move(_schedule.front());
    _schedule.pop_front();
    Perform(std::move(next));
}

} // namespace Orvak::Pelto
