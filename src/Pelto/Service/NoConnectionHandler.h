#pragma once

#include "Base/Event.h"
#include "Base/Task.h"

#include <deque>

namespace Orvak::Pelto {

/// The retry policy for network failures: three retries by itself, then one for each tap on Retry, without end.
class NoConnectionHandler final {
public:
    static constexpr int MaxAutoRetries = 3;

    /// Raised with `HasPendingRequests` whenever a call starts or stops waiting for the player.
    Event<bool> OnPendingRequestChanged;

    /// Runs `callback` until it ends with anything but a `NetworkException`.
    Task<> Execute(std::function<Task<>()> callback);

    bool HasPendingRequests() const { return !_pending.empty(); }
    /// Releases every waiting call, oldest first.
    void RetryPendingRequests();

    /// The milliseconds to wait after the failure of that attempt, counted from 1.
    static int GetDelayForAttempt(int attempt);

private:
    Task<> WaitForPlayer();

    std::deque<TaskSource<>> _pending;
};

} // namespace Orvak::Pelto
