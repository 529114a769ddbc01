#include "Pelto/Service/NoConnectionHandler.h"

#include "Pelto/Core/OLog.h"
#include "Pelto/Service/RequestErrors.h"

namespace Orvak::Pelto {

Task<> NoConnectionHandler::Execute(std::function<Task<>()> callback) {
    for (int attempt = 1;; ++attempt) {
        try {
            co_await callback();
            co_return;
        } catch (const NetworkException&) { // NOLINT(bugprone-empty-catch)
            // Retried below, since a handler cannot await.
        }
        if (attempt > MaxAutoRetries) co_await WaitForPlayer();
        const int delay = GetDelayForAttempt(attempt);
        OLog::Warning(fmt::format("Delaying {}", delay));
        co_await Delay(std::chrono::milliseconds(delay));
    }
}

void NoConnectionHandler::RetryPendingRequests() {
    while (HasPendingRequests()) {
        const TaskSource<> signal = _pending.front();
        _pending.pop_front();
        OnPendingRequestChanged(HasPendingRequests());
        signal.TrySetResult();
    }
}

int NoConnectionHandler::GetDelayForAttempt(int attempt) {
    switch (attempt) {
    case 1: return 500;
    case 2: return 1000;
    default: return 2000;
    }
}

Task<> NoConnectionHandler::WaitForPlayer() {
    const Task<> released = _pending.emplace_back().GetTask();
    OnPendingRequestChanged(true);
    return released;
}

} // namespace Orvak::Pelto
