#pragma once

#include "Base/TaskState.h"
#include "Base/Time.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Orvak {

/// Thrown by awaiting a cancelled task. A coroutine that lets it escape is cancelled in turn, silently.
class TaskCancelled final : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("The task was cancelled.") {}
};

/// A handle to work that may end later, and the return type of every coroutine. Main thread only.
///
/// A coroutine starts at once and runs on whether or not a handle is kept; a failure that nobody looked at is logged.
/// Any number of coroutines may await one task. They resume inside the call that completes it.
///
/// A task that can no longer end is *abandoned*: the coroutines that await it are destroyed without resuming (their
/// locals' destructors run), then those that await them, and so on.
template <class T = void>
class Task;

namespace detail {
template <class T>
struct Promise;
template <class T>
struct Awaiter;
struct DoneAwaiter;
} // namespace detail

template <>
class Task<void> {
public:
    using promise_type = detail::Promise<void>;

    /// A task that has already succeeded.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

    static Task Completed() { return {}; }
    static Task Failed(std::exception_ptr error);
    static Task Cancelled() { return Failed(std::make_exception_ptr(TaskCancelled())); }

    /// True while the task may still end; an abandoned task is neither pending nor done.
    [[nodiscard]] bool IsPending() const { return Status() == detail::TaskStatus::Pending; }
    /// True once it has succeeded, failed or been cancelled.
    [[nodiscard]] bool IsDone() const { return !IsPending() && !IsAbandoned(); }
    [[nodiscard]] bool IsSucceeded() const { return Status() == detail::TaskStatus::Succeeded; }
    [[nodiscard]] bool IsFailed() const { return Status() == detail::TaskStatus::Failed; }
    [[nodiscard]] bool IsCancelled() const { return Status() == detail::TaskStatus::Cancelled; }
    [[nodiscard]] bool IsAbandoned() const { return Status() == detail::TaskStatus::Abandoned; }

    /// Throws what awaiting would throw, or `std::logic_error` if the task is not done.
    void Result() const;

    /// What a failed or cancelled task ended with, else null. A failure read here is not logged.
    [[nodiscard]] std::exception_ptr Error() const;

    /// Succeeds when this task is done, whatever its outcome. That does not count as looking at a failure.
    [[nodiscard]] Task WhenDone() const;

    /// Destroys the coroutine: now, or at its next `co_await` if it is running. What it was awaiting goes on.
    void Abandon() const;

protected:
    template <class>
    friend struct detail::Awaiter;
    friend struct detail::DoneAwaiter;

    [[nodiscard]] detail::TaskStatus Status() const {
        return _state ? _state->Status() : detail::TaskStatus::Succeeded;
    }

    std::shared_ptr<detail::TaskState> _state;
};

/// Converts to `Task<>`, which drops the value. A default-constructed one is done but has no result.
template <class T>
class Task final : public Task<void> {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState> state) : Task<void>(std::move(state)) {}

    static Task Completed(T value) { co_return std::move(value); }
    static Task Cancelled() { return Failed(std::make_exception_ptr(TaskCancelled())); }

    static Task Failed(std::exception_ptr error) {
        auto state = std::make_shared<detail::ValueState<T>>();
        state->Settle(std::move(error));
        return Task(std::move(state));
    }

    /// Throws what awaiting would throw, or `std::logic_error` if the task is not done.
    const T& Result() const {
        if (!_state) throw std::logic_error("The task was never started.");
        Task<void>::Result();
        return *static_cast<detail::ValueState<T>&>(*_state).value;
    }
};

/// Completes a task by hand. Copies share the task; dropping the last copy first abandons it.
/// A waiter may destroy the source from inside the call that resumes it.
template <class T = void>
class TaskSource final {
public:
    [[nodiscard]] Task<T> GetTask() const { return Task<T>(_producer->state); }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return _producer->state->Settle();
    }

    template <class U = T>
    bool TrySetResult(U&& value) const {
        auto& state = static_cast<detail::ValueState<T>&>(*_producer->state);
        if (state.Status() != detail::TaskStatus::Pending) return false;
        state.value.emplace(std::forward<U>(value));
        return state.Settle();
    }

    bool TrySetException(std::exception_ptr error) const { return _producer->state->Settle(std::move(error)); }

    template <std::derived_from<std::exception> E>
    bool TrySetException(E error) const {
        return TrySetException(std::make_exception_ptr(std::move(error)));
    }

    bool TrySetCancelled() const { return TrySetException(TaskCancelled()); }

private:
    std::shared_ptr<detail::TaskProducer> _producer =
        std::make_shared<detail::TaskProducer>(std::make_shared<detail::ValueState<T>>());
};

namespace detail {

template <class T>
struct Awaiter {
    Task<T> task;
    TaskState& waiter;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<>) { return waiter.SuspendOn(task._state.get()); }

    T await_resume() {
        if constexpr (std::is_void_v<T> || std::is_copy_constructible_v<T>) {
            return task.Result();
        } else {
            // A value that cannot be copied goes to the first waiter.
            return std::move(const_cast<T&>(task.Result()));
        }
    }
};

struct DoneAwaiter : std::suspend_always {
    Task<> task;
    TaskState* waiter = nullptr;

    bool await_suspend(std::coroutine_handle<>) { return waiter->SuspendOn(task._state.get()); }
};

struct PromiseBase {
    struct FinalAwaiter : std::suspend_always {
        PromiseBase& promise;
        void await_suspend(std::coroutine_handle<>) noexcept { promise.state->EndCoroutine(promise.error); }
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, *this}; }
    void unhandled_exception() { error = std::current_exception(); }

    /// Only tasks can be awaited, so a suspended coroutine is always known and can be abandoned.
    template <class T>
    Awaiter<T> await_transform(Task<T> task) {
        return {std::move(task), *state};
    }

    DoneAwaiter await_transform(DoneAwaiter awaiter) { return {{}, std::move(awaiter.task), state.get()}; }

    template <class T>
    Task<T> Begin(Promise<T>& self) {
        state = std::make_shared<ValueState<T>>();
        state->BeginCoroutine(std::coroutine_handle<Promise<T>>::from_promise(self));
        return Task<T>(state);
    }

    std::shared_ptr<TaskState> state;
    std::exception_ptr error;

protected:
    PromiseBase() = default;
};

template <class T>
struct Promise final : PromiseBase {
    Promise() = default;
    Task<T> get_return_object() { return Begin(*this); }
    void return_value(T value) { static_cast<ValueState<T>&>(*state).value.emplace(std::move(value)); }
};

template <>
struct Promise<void> final : PromiseBase {
    Promise() = default;
    Task<> get_return_object() { return Begin(*this); }
    void return_void() {}
};

} // namespace detail

/// Ends when all have. It then fails with the first failure in the list, or else is cancelled if one of them was.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end()));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks) results.push_back(task.Result());
    co_return results;
}

template <class... Ts>
Task<> WhenAll(Task<Ts>... tasks) {
    return WhenAll(std::vector<Task<>>{std::move(tasks)...});
}

/// Yields the index of the first task to be done, whatever its outcome.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

template <class... Ts>
Task<std::size_t> WhenAny(Task<Ts>... tasks) {
    return WhenAny(std::vector<Task<>>{std::move(tasks)...});
}

/// Ends once the run's clock has advanced by `duration`; never inside the call, even for zero.
Task<> Delay(TimeSpan duration);

/// Ends the next time that the run handles its posted work, which is once a frame.
Task<> Yield();

} // namespace Orvak
