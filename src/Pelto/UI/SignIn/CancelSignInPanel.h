#pragma once

#include "Pelto/UI/Alerts/AlertControllerBase.h"
#include "Pelto/UI/Alerts/AlertPanels.h"

namespace Orvak::Pelto::UI {

/// Offers to cancel a sign-in from an alert above everything else. The sign-in panel uses a popup instead.
class CancelSignInController final : public Alerts::AlertControllerBase {
public:
    explicit CancelSignInController(std::function<void()> cancelAction) : _cancelAction(std::move(cancelAction)) {}

    void Show() { AnimateIn(); }
    void Hide() { AnimateOut(); }
    void Cancel() const { _cancelAction(); }

private:
    std::function<void()> _cancelAction;
};

class CancelSignInPanel final : public ControllerView<CancelSignInController, Alerts::AlertPanelBase> {
public:
    void Setup(std::shared_ptr<CancelSignInController> controller);

private:
    void Build() override;
};

} // namespace Orvak::Pelto::UI
