#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Orvak::detail {

enum class TaskStatus : std::uint8_t { Pending, Succeeded, Failed, Cancelled, Abandoned };

/// What the handles of a task, its producer and its waiters share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    [[nodiscard]] TaskStatus Status() const { return _status; }

    /// Both the failure and the cancellation are reported this way. Reading it counts as observing it.
    std::exception_ptr TakeError();
    void ThrowUnlessSucceeded();

    /// Ends a pending task, as a success if `error` is null, and resumes its waiters in the order they came.
    bool Settle(std::exception_ptr error = nullptr);
    void Abandon();

    void BeginCoroutine(std::coroutine_handle<> frame);
    void EndCoroutine(std::exception_ptr error);

    /// Makes this coroutine wait for `awaited`. Returns false if it can go on at once. May destroy the coroutine.
    bool SuspendOn(TaskState* awaited);

    static void AbandonAllCoroutines();

private:
    void DestroyFrame();
    void Resume();

    std::vector<std::weak_ptr<TaskState>> _waiters;
    std::exception_ptr _error;
    std::coroutine_handle<> _frame;
    std::uint64_t _frameNumber = 0;
    TaskStatus _status = TaskStatus::Pending;
    bool _running = false;
    bool _observed = false;
};

template <class T>
struct ValueState final : TaskState {
    std::optional<T> value;
};

template <>
struct ValueState<void> final : TaskState {};

/// Shared by the copies of a `TaskSource`; abandons the task when the last of them goes.
struct TaskProducer {
    explicit TaskProducer(std::shared_ptr<TaskState> state) : state(std::move(state)) {}
    TaskProducer(const TaskProducer&) = delete;
    TaskProducer& operator=(const TaskProducer&) = delete;
    ~TaskProducer() { state->Abandon(); }

    std::shared_ptr<TaskState> state;
};

} // namespace Orvak::detail
