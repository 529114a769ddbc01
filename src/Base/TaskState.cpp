#include "Base/TaskState.h"

#include "Base/Log.h"
#include "Base/Task.h"

#include <map>

namespace Orvak::detail {
namespace {

/// The coroutines that have a frame, by the order of their start.
std::map<std::uint64_t, TaskState*> liveCoroutines;
std::uint64_t lastFrameNumber = 0;

TaskStatus StatusFor(const std::exception_ptr& error) {
    if (!error) return TaskStatus::Succeeded;
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
        return TaskStatus::Cancelled;
    } catch (...) {
        return TaskStatus::Failed;
    }
}

} // namespace

TaskState::~TaskState() {
    if (_status == TaskStatus::Failed && !_observed) Log::Exception(_error);
}

std::exception_ptr TaskState::TakeError() {
    if (_error) _observed = true;
    return _error;
}

void TaskState::ThrowUnlessSucceeded() {
    if (_status == TaskStatus::Succeeded) return;
    if (_error) std::rethrow_exception(TakeError());
    throw std::logic_error("The task is not done.");
}

bool TaskState::Settle(std::exception_ptr error) {
    if (_status != TaskStatus::Pending) return false;
    const auto keepAlive = shared_from_this();
    _status = StatusFor(error);
    _error = std::move(error);
    for (const auto& weak : std::exchange(_waiters, {})) {
        if (const auto waiter = weak.lock()) waiter->Resume();
    }
    return true;
}

void TaskState::Abandon() {
    if (_status != TaskStatus::Pending && _status != TaskStatus::Abandoned) return;
    _status = TaskStatus::Abandoned;
    if (_running) return;

    const auto keepAlive = shared_from_this();
    const auto waiters = std::exchange(_waiters, {});
    DestroyFrame();
    for (const auto& weak : waiters) {
        if (const auto waiter = weak.lock()) waiter->Abandon();
    }
}

void TaskState::BeginCoroutine(std::coroutine_handle<> frame) {
    _frame = frame;
    _frameNumber = ++lastFrameNumber;
    _running = true;
    liveCoroutines.emplace(_frameNumber, this);
}

void TaskState::EndCoroutine(std::exception_ptr error) {
    const auto keepAlive = shared_from_this();
    DestroyFrame();
    _running = false;
    if (Settle(error)) return;

    // It was abandoned while it ran, so nobody will ever look at its outcome.
    if (StatusFor(error) == TaskStatus::Failed) Log::Exception(error);
    Abandon();
}

bool TaskState::SuspendOn(TaskState* awaited) {
    const TaskStatus awaitedStatus = awaited ? awaited->_status : TaskStatus::Succeeded;
    if (_status == TaskStatus::Abandoned || awaitedStatus == TaskStatus::Abandoned) {
        _running = false;
        Abandon();
        return true;
    }
    if (awaitedStatus != TaskStatus::Pending) return false;
    _running = false;
    awaited->_waiters.push_back(weak_from_this());
    return true;
}

void TaskState::AbandonAllCoroutines() {
    // Newest first, since a coroutine may refer to the locals of the one that started it. Destructors may start more.
    for (bool destroyedAny = true; destroyedAny;) {
        destroyedAny = false;
        std::vector<std::shared_ptr<TaskState>> states;
        for (auto entry = liveCoroutines.rbegin(); entry != liveCoroutines.rend(); ++entry) {
            states.push_back(entry->second->shared_from_this());
            entry->second->_status = TaskStatus::Abandoned;
        }
        for (const auto& state : states) {
            destroyedAny |= !state->_running;
            state->Abandon();
        }
    }
}

void TaskState::DestroyFrame() {
    if (!_frame) return;
    liveCoroutines.erase(_frameNumber);
    std::exchange(_frame, nullptr).destroy();
}

void TaskState::Resume() {
    if (_status != TaskStatus::Pending) return;
    _running = true;
    _frame.resume();
}

} // namespace Orvak::detail
