/*
 * Turns the handler's pending-request state into showing or hiding the alert, and passes the
 * player's retry back to the handler.
 */
#include "Pelto/UI/Alerts/NoConnectionController.h"

#include "Pelto/Service/NoConnectionHandler.h"

namespace Orvak::Pelto::UI::Alerts {

NoConnectionController::NoConnectionController(NoConnectionHandler& noConnectionHandler)
    : _noConnectionHandler(noConnectionHandler),
      _pendingRequestChanged(noConnectionHandler.OnPendingRequestChanged.Connect(
          [this](bool pending) { PendingRequestChanged(pending); })) {
    // Picks up requests that were already waiting before the connection was made.
    PendingRequestChanged(noConnectionHandler.HasPendingRequests());
}

void NoConnectionController::PendingRequestChanged(bool hasRequests) {
    if (!hasRequests) return AnimateOut();
    // Set before the alert comes in, so that it does not open with the previous reason.
    _isServerBusy.SetValue(_noConnectionHandler.IsServerBusy());
    AnimateIn();
}

void NoConnectionController::RetryPendingRequests() {
    _noConnectionHandler.RetryPendingRequests();
}

} // namespace Orvak::Pelto::UI::Alerts
