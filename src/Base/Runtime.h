#pragma once

#include "Base/Log.h"
#include "Base/Time.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace Orvak {

struct RuntimeOptions {
    std::uint64_t seed = 1;
    /// With a start time the calendar moves only by `Advance` and `Skip`; without one it follows the system clock.
    std::optional<DateTime> startTime;
    TimeSpan utcOffset{};
    std::filesystem::path dataFolder;

    /// For a real player: the system's clock and time zone, and a fresh seed.
    static RuntimeOptions FromSystem(std::filesystem::path dataFolder);
};

/// One run of the program: its clock, timers, main-thread queue and singletons. One exists at a time.
/// Members are for the main thread unless they say otherwise.
class Runtime final {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Destroys the coroutines that are still suspended, then the singletons, last made first.
    ~Runtime();

    /// Throws `std::logic_error` outside a run.
    static Runtime& Current();
    static bool Exists();

    [[nodiscard]] const RuntimeOptions& Options() const;
    [[nodiscard]] const std::filesystem::path& DataFolder() const { return Options().dataFolder; }

    /// Any thread.
    [[nodiscard]] DateTime UtcNow() const;
    /// The sum of all advances.
    [[nodiscard]] TimeSpan Elapsed() const;
    /// Moves the clock and fires the timers that are then due, earliest first. Timers set meanwhile wait for the next
    /// call.
    void Advance(double seconds);
    /// Moves the calendar only; timers do not notice.
    void Skip(TimeSpan span);

    using TimerId = std::uint64_t;
    TimerId SetTimer(TimeSpan delay, std::function<void()> callback);
    void CancelTimer(TimerId id);

    /// Queues work for the main thread. Any thread.
    void Post(std::function<void()> work);
    /// Runs what was posted before this call, and returns how many there were.
    std::size_t RunPosted();
    /// Blocks until work is posted, I/O ends or is held, or `timeout` of real time passes. Returns whether there is
    /// work.
    bool WaitForPost(TimeSpan timeout);

    /// Queues work without which I/O in flight cannot end, such as answering a request or delivering its reply. A
    /// stepped clock that stands still for I/O runs this work alone meanwhile, so that how long the I/O takes in real
    /// time changes nothing else. `RunPosted` runs it with the rest. Any thread.
    void PostForIo(std::function<void()> work);
    /// Runs the work for I/O posted before this call; other work keeps its place. Returns how much there was.
    std::size_t RunPostedForIo();
    /// As `WaitForPost`, for work for I/O.
    bool WaitForIoWork(TimeSpan timeout);

    /// Work on other threads is bracketed by these, so that a stepped clock can stand still for it. Any thread.
    void BeginIo();
    void EndIo();
    /// Takes one operation out of the count until `ReleaseIo`, so that the clock runs while it is kept open. Any
    /// thread.
    void HoldIo();
    void ReleaseIo();
    /// Operations begun, not ended and not held.
    [[nodiscard]] int IoInFlight() const;

    /// The run's `T`, made on first use.
    template <class T>
    T& Singleton() {
        T* existing = Find<T>();
        return existing ? *existing : Emplace<T>();
    }

    /// Makes the run's `T`, as an `Actual` if `T` is an interface. An earlier one is hidden but lives to the end.
    template <class T, class Actual = T, class... Args>
    Actual& Emplace(Args&&... args) {
        auto* made = new Actual(std::forward<Args>(args)...);
        Adopt(&Key<T>, static_cast<T*>(made), [made] { delete made; });
        return *made;
    }

    /// Null before the `T` is made and from the moment that its destruction begins.
    template <class T>
    [[nodiscard]] T* Find() const {
        return static_cast<T*>(Lookup(&Key<T>));
    }

    /// Destroys every suspended coroutine, for an owner that must do so before it takes its own world down.
    static void AbandonCoroutines();

private:
    struct State;

    template <class T>
    static inline char Key = 0;

    void Adopt(const void* key, void* object, std::function<void()> destroy);
    [[nodiscard]] void* Lookup(const void* key) const;
    void DropPendingWork();

    std::unique_ptr<State> _state;
};

/// Calls `work` and logs an exception that escapes it. Returns whether it ran to its end.
template <class Work>
bool Guarded(Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception());
        return false;
    }
}

} // namespace Orvak
