/*
 * Holds the state of the current run and steps it from the main thread. `Advance` moves the clock
 * and fires due timers, while `RunPosted` and `RunPostedForIo` drain a queue that other threads
 * fill under the mutex and announce through `changed`. Timers and singletons have no lock and
 * belong to the main thread; the clock's two counters are atomic, so `UtcNow` can be read
 * elsewhere. Teardown drops pending work before the first singleton goes and again after each one,
 * with the run still current.
 */
#include "Base/Runtime.h"

#include "Base/TaskState.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <unordered_map>
#include <utility>

namespace Orvak {
namespace {

std::atomic<Runtime*> current = nullptr;

DateTime SystemNow() {
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

TimeSpan SystemUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return std::chrono::seconds(localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

} // namespace

struct Runtime::State {
    struct Owned {
        const void* key;
        std::function<void()> destroy;
    };

    RuntimeOptions options;
    std::atomic<TimeSpan::rep> elapsed = 0;
    std::atomic<TimeSpan::rep> skipped = 0;

    // Ordered by due time, then by id, so timers due together fire in the order they were set.
    std::map<std::pair<TimeSpan, TimerId>, std::function<void()>> timers;
    TimerId lastTimer = 0;

    std::mutex mutex;
    std::condition_variable changed;
    struct Posted {
        std::function<void()> work;
        bool isForIo = false;
    };
    std::deque<Posted> posted;
    std::size_t postedForIo = 0;
    std::atomic<int> ioInFlight = 0;

    std::unordered_map<const void*, void*> singletons;
    std::vector<Owned> owned;

    void CountIo(int change) {
        const std::lock_guard lock(mutex);
        ioInFlight += change;
        changed.notify_all();
    }

    void Add(std::function<void()> work, bool isForIo) {
        // Empty work is refused because `TakePosted` returns an empty function to say that nothing
        // is left.
        if (!work) return;
        const std::lock_guard lock(mutex);
        posted.push_back({std::move(work), isForIo});
        postedForIo += isForIo ? 1 : 0;
        changed.notify_all();
    }

    /// The oldest work, or the oldest for I/O.
    std::function<void()> TakePosted(bool forIoOnly = false) {
        const std::lock_guard lock(mutex);
        const auto found = forIoOnly ? std::ranges::find_if(posted, &Posted::isForIo) : posted.begin();
        if (found == posted.end()) return {};
        // Moved out so that the caller runs or destroys it after the lock is released; either may
        // post more work, and this mutex is not recursive.
        auto work = std::move(found->work);
        postedForIo -= found->isForIo ? 1 : 0;
        posted.erase(found);
        return work;
    }

    std::size_t RunPosted(bool forIoOnly) {
        std::unique_lock lock(mutex);
        // Work is taken by the main thread alone and added behind, so these are the ones there are now.
        const std::size_t count = forIoOnly ? postedForIo : posted.size();
        lock.unlock();
        for (std::size_t done = 0; done < count; ++done) {
            if (const auto work = TakePosted(forIoOnly)) Guarded(work);
        }
        return count;
    }
};

RuntimeOptions RuntimeOptions::FromSystem(std::filesystem::path dataFolder) {
    return {.seed = std::random_device()(), .utcOffset = SystemUtcOffset(), .dataFolder = std::move(dataFolder)};
}

Runtime::Runtime(RuntimeOptions options) : _state(std::make_unique<State>()) {
    // Throwing here leaves `current` at the other run, since the destructor does not run for an
    // object whose constructor threw.
    if (current) throw std::logic_error("Another run is still going.");
    _state->options = std::move(options);
    current = this;
}

Runtime::~Runtime() {
    DropPendingWork();
    while (!_state->owned.empty()) {
        const State::Owned last = std::move(_state->owned.back());
        // Removed from both tables before it is destroyed, so `Find` already gives null. A
        // singleton made by that destructor lands at the back and is destroyed before the older
        // ones.
        _state->owned.pop_back();
        _state->singletons.erase(last.key);
        last.destroy();
        // What its destructor started must not outlive the older singletons that it may use.
        DropPendingWork();
    }
    current = nullptr;
}

void Runtime::DropPendingWork() {
    // Destroying a callback or coroutine can set timers or post work, so this repeats until a pass
    // finds neither. The dropped callbacks are not run.
    for (bool droppedAny = true; droppedAny;) {
        AbandonCoroutines();
        droppedAny = !std::exchange(_state->timers, {}).empty();
        while (_state->TakePosted()) droppedAny = true;
    }
}

void Runtime::AbandonCoroutines() {
    detail::TaskState::AbandonAllCoroutines();
}

Runtime& Runtime::Current() {
    Runtime* runtime = current;
    if (!runtime) throw std::logic_error("No run is going.");
    return *runtime;
}

bool Runtime::Exists() {
    return current != nullptr;
}

const RuntimeOptions& Runtime::Options() const {
    return _state->options;
}

DateTime Runtime::UtcNow() const {
    const auto& start = _state->options.startTime;
    // With a start time of 12:00, 30 seconds advanced and one hour skipped give 13:00:30.
    return (start ? *start + Elapsed() : SystemNow()) + TimeSpan(_state->skipped.load());
}

TimeSpan Runtime::Elapsed() const {
    return TimeSpan(_state->elapsed.load());
}

void Runtime::Advance(double seconds) {
    _state->elapsed += Seconds(std::max(seconds, 0.0)).count();

    // A timer set from here on is due now at the earliest and has a later id, so it sorts after this limit.
    const std::pair limit{Elapsed(), _state->lastTimer};
    // With 10 s elapsed and a last id of 7, a callback that sets a zero delay gets {10 s, 8}, past
    // the limit {10 s, 7}. Each timer leaves the map before its callback runs, so the callback may
    // change the map.
    auto& timers = _state->timers;
    while (!timers.empty() && timers.begin()->first <= limit) Guarded(timers.extract(timers.begin()).mapped());
}

void Runtime::Skip(TimeSpan span) {
    _state->skipped += span.count();
}

Runtime::TimerId Runtime::SetTimer(TimeSpan delay, std::function<void()> callback) {
    // A negative delay counts as zero, and the upper bound keeps the sum from overflowing.
    const TimeSpan due = Elapsed() + std::clamp(delay, TimeSpan::zero(), TimeSpan::max() - Elapsed());
    _state->timers.emplace(std::pair{due, ++_state->lastTimer}, std::move(callback));
    return _state->lastTimer;
}

void Runtime::CancelTimer(TimerId id) {
    auto& timers = _state->timers;
    const auto found = std::ranges::find_if(timers, [id](const auto& timer) { return timer.first.second == id; });
    // Taken out first, because destroying the callback may set or cancel other timers.
    if (found != timers.end()) timers.extract(found);
}

void Runtime::Post(std::function<void()> work) {
    _state->Add(std::move(work), false);
}

void Runtime::PostForIo(std::function<void()> work) {
    _state->Add(std::move(work), true);
}

std::size_t Runtime::RunPosted() {
    return _state->RunPosted(false);
}

std::size_t Runtime::RunPostedForIo() {
    return _state->RunPosted(true);
}

bool Runtime::WaitForPost(TimeSpan timeout) {
    std::unique_lock lock(_state->mutex);
    const int ioBefore = _state->ioInFlight;
    // Also wakes when the count falls below its value on entry, so that the caller can decide
    // again whether to wait.
    _state->changed.wait_for(lock, timeout, [&] { return !_state->posted.empty() || _state->ioInFlight < ioBefore; });
    return !_state->posted.empty();
}

bool Runtime::WaitForIoWork(TimeSpan timeout) {
    std::unique_lock lock(_state->mutex);
    const int ioBefore = _state->ioInFlight;
    _state->changed.wait_for(lock, timeout, [&] { return _state->postedForIo > 0 || _state->ioInFlight < ioBefore; });
    return _state->postedForIo > 0;
}

void Runtime::BeginIo() {
    _state->CountIo(1);
}

void Runtime::EndIo() {
    _state->CountIo(-1);
}

void Runtime::HoldIo() {
    _state->CountIo(-1);
}

void Runtime::ReleaseIo() {
    _state->CountIo(1);
}

int Runtime::IoInFlight() const {
    // The count can be below zero for a while: a held operation that ends before its release takes
    // it from 1 to 0 to -1, and `ReleaseIo` brings it back to 0.
    return std::max(_state->ioInFlight.load(), 0);
}

void Runtime::Adopt(const void* key, void* object, std::function<void()> destroy) {
    // Replaces what `Lookup` finds, while `owned` keeps the earlier object too and destroys it in
    // its turn.
    _state->singletons[key] = object;
    _state->owned.push_back({key, std::move(destroy)});
}

void* Runtime::Lookup(const void* key) const {
    const auto found = _state->singletons.find(key);
    return found == _state->singletons.end() ? nullptr : found->second;
}

} // namespace Orvak
