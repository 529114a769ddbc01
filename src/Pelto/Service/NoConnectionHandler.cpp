#include "Pelto/Service/NoConnectionHandler.h"

#include "Pelto/Core/OLog.h"
#include "Pelto/Service/RequestErrors.h"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

namespace Orvak::Pelto {

Task<> NoConnectionHandler::Execute(std::function<Task<>()> callback) {
    for (int attempt = 1;; ++attempt) {
        std::optional<TimeSpan> retryAfter;
        bool refused = false;
        std::string reason;
        try {
            co_await callback();
            co_return;
        } catch (const NetworkException& failure) {
            // Retried below, since a handler cannot await.
            retryAfter = failure.RetryAfter();
            refused = failure.IsRefusal();
            // Its first line: the rest names the server's address, which differs from run to run.
            reason = std::string(failure.what()).substr(0, std::string_view(failure.what()).find('\n'));
        }
        // The server's wait runs from its answer, also while the player reads the alert.
        const DateTime serverReady = Clock::UtcNow() + ServerWait(retryAfter);
        if (attempt > MaxAutoRetries) co_await WaitForPlayer(refused);
        const auto delay = std::chrono::ceil<std::chrono::milliseconds>(
            std::max<TimeSpan>(std::chrono::milliseconds(GetDelayForAttempt(attempt)), serverReady - Clock::UtcNow()));
        // What went wrong says whether the network or the server wants the wait.
        OLog::Warning(fmt::format("Delaying {} after: {}", delay.count(), reason));
        co_await Delay(delay);
    }
}

void NoConnectionHandler::RetryPendingRequests() {
    if (!HasPendingRequests()) return;
    // All go at once, so that the alert hears only that none waits and keeps its words while it goes: taken one by
    // one, those left would say for a moment that the server is busy, under an alert that said there was no network.
    const std::deque<Waiting> released = std::exchange(_pending, {});
    OnPendingRequestChanged(false);
    for (const Waiting& waiting : released) waiting.released.TrySetResult();
}

int NoConnectionHandler::GetDelayForAttempt(int attempt) {
    switch (attempt) {
    case 1: return 500;
    case 2: return 1000;
    default: return 2000;
    }
}

TimeSpan NoConnectionHandler::DelayAfter(int attempt, std::optional<TimeSpan> retryAfter) {
    return std::max<TimeSpan>(std::chrono::milliseconds(GetDelayForAttempt(attempt)), ServerWait(retryAfter));
}

TimeSpan NoConnectionHandler::ServerWait(std::optional<TimeSpan> retryAfter) {
    return std::min(retryAfter.value_or(TimeSpan::zero()), LongestServerWait);
}

bool NoConnectionHandler::IsServerBusy() const {
    return HasPendingRequests() && std::ranges::all_of(_pending, &Waiting::refused);
}

Task<> NoConnectionHandler::WaitForPlayer(bool refused) {
    const Task<> released = _pending.emplace_back(Waiting{.refused = refused}).released.GetTask();
    OnPendingRequestChanged(true);
    return released;
}

} // namespace Orvak::Pelto
