#pragma once

#include "Base/Event.h"
#include "Base/Task.h"

#include <deque>

namespace Orvak::Pelto {

/// The retry policy for network failures, and for a server that refuses for a while: three retries by itself, then one
/// for each tap on Retry, without end.
class NoConnectionHandler final {
public:
    static constexpr int MaxAutoRetries = 3;
    /// The longest that a server's Retry-After holds a request back; a longer one is more likely a fault than a plan,
    /// and the player would be left waiting without a word.
    static constexpr TimeSpan LongestServerWait = std::chrono::seconds(30);

    /// Raised with `HasPendingRequests` whenever a call starts or stops waiting for the player.
    Event<bool> OnPendingRequestChanged;

    /// Runs `callback` until it ends with anything but a `NetworkException`.
    Task<> Execute(std::function<Task<>()> callback);

    bool HasPendingRequests() const { return !_pending.empty(); }
    /// Whether calls wait, and the last failure of each was a server that refused for a while rather than one that
    /// could not be reached: the server is busy, and the network is fine.
    [[nodiscard]] bool IsServerBusy() const;
    /// Releases every waiting call, oldest first.
    void RetryPendingRequests();

    /// The milliseconds to wait after the failure of that attempt, counted from 1.
    static int GetDelayForAttempt(int attempt);
    /// The wait after the failure of that attempt when the server asked for `retryAfter`: the longer of the two.
    static TimeSpan DelayAfter(int attempt, std::optional<TimeSpan> retryAfter);

private:
    struct Waiting {
        TaskSource<> released;
        bool refused = false;
    };

    static TimeSpan ServerWait(std::optional<TimeSpan> retryAfter);
    Task<> WaitForPlayer(bool refused);

    std::deque<Waiting> _pending;
};

} // namespace Orvak::Pelto
