#pragma once

#include "Base/Event.h"
#include "Pelto/UI/Alerts/AlertControllerBase.h"

namespace Orvak::Pelto {
class NoConnectionHandler;
}

namespace Orvak::Pelto::UI::Alerts {

/// Shows while a request waits for the player's Retry.
class NoConnectionController final : public AlertControllerBase {
public:
    explicit NoConnectionController(NoConnectionHandler& noConnectionHandler);

    /// Whether the waiting requests reached a server that asked for time, rather than no server at all. It keeps its
    /// value while the alert goes.
    [[nodiscard]] IReadableData<bool> IsServerBusy() const { return _isServerBusy; }

    void RetryPendingRequests();

private:
    void PendingRequestChanged(bool hasRequests);

    NoConnectionHandler& _noConnectionHandler;
    Variable<bool> _isServerBusy{false};
    Connection _pendingRequestChanged;
};

} // namespace Orvak::Pelto::UI::Alerts
