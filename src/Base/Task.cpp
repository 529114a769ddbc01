/*
 * Builds the waiting helpers out of coroutines and `TaskSource`. Whatever must complete a task
 * holds a copy of its source, so dropping that holder, such as a timer when the run ends, abandons
 * the task.
 */
#include "Base/Task.h"

#include "Base/Runtime.h"

namespace Orvak {
namespace {

Task<> AwaitQuietly(Task<> task) {
    // Does not go through `Result`, so a failure is neither thrown nor counted as looked at.
    co_await detail::DoneAwaiter{{}, std::move(task)};
}

Task<> ReportWhenDone(Task<> task, std::size_t index, TaskSource<std::size_t> first) {
    co_await task.WhenDone();
    first.TrySetResult(index);
}

} // namespace

Task<> Task<void>::Failed(std::exception_ptr error) {
    const TaskSource<> source;
    source.TrySetException(std::move(error));
    return source.GetTask();
}

void Task<void>::Result() const {
    if (_state) _state->ThrowUnlessSucceeded();
}

std::exception_ptr Task<void>::Error() const {
    return _state ? _state->TakeError() : nullptr;
}

Task<> Task<void>::WhenDone() const {
    return AwaitQuietly(*this);
}

void Task<void>::Abandon() const {
    if (_state) _state->Abandon();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) co_await task.WhenDone();

    std::exception_ptr firstFailure;
    bool cancelled = false;
    for (const Task<>& task : tasks) {
        // Read for every task, so that failures after the first are not logged as unseen.
        const std::exception_ptr error = task.Error();
        if (task.IsFailed() && !firstFailure) firstFailure = error;
        cancelled |= task.IsCancelled();
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
    if (cancelled) throw TaskCancelled();
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    const TaskSource<std::size_t> first;
    // With an empty list no copy of `first` outlives this call, so the returned task is abandoned.
    for (std::size_t index = 0; index < tasks.size(); ++index) ReportWhenDone(tasks[index], index, first);
    return first.GetTask();
}

Task<> Delay(TimeSpan duration) {
    const TaskSource<> source;
    Runtime::Current().SetTimer(duration, [source] { source.TrySetResult(); });
    return source.GetTask();
}

Task<> Yield() {
    const TaskSource<> source;
    // `RunPosted` counts its work beforehand, so a coroutine that loops on `Yield` resumes once
    // per call, not endlessly in one.
    Runtime::Current().Post([source] { source.TrySetResult(); });
    return source.GetTask();
}

} // namespace Orvak
