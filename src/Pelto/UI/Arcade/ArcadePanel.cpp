/*
 * Makes itself the panel factory of the controller's stack, reports a panel back as opened only if
 * its view could be created, and withdraws from the stack when destroyed.
 */
#include "Pelto/UI/Arcade/ArcadePanel.h"

#include "Pelto/UI/Arcade/ArcadeController.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

void ArcadePanel::Setup(ArcadeController& controller) {
    _stack = &controller.Stack();
    _stack->SetPanelsFactory(this);
}

void ArcadePanel::OpenPanel(const std::shared_ptr<PanelControllerBase>& panel) {
    if (PanelsFactory::CreatePanel(panel, Owner())) _stack->PanelOpened(panel);
}

void ArcadePanel::OnDestroyed() {
    if (_stack) _stack->SetPanelsFactory(nullptr);
}

} // namespace Orvak::Pelto::UI::Arcade
