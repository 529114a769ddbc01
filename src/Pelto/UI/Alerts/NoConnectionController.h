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

    void RetryPendingRequests();

private:
    void PendingRequestChanged(bool hasRequests) { hasRequests ? AnimateIn() : AnimateOut(); }

    NoConnectionHandler& _noConnectionHandler;
    Connection _pendingRequestChanged;
};

} // namespace Orvak::Pelto::UI::Alerts
