/*
 * Opens the arcade by panel kind and mirrors the stack's showing state as its own visibility.
 * Opening a panel does not set the visibility here: the change comes back through the subscription
 * once the stack holds a panel.
 */
#include "Pelto/UI/Arcade/ArcadeController.h"

#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"

#include <stdexcept>

namespace Orvak::Pelto::UI::Arcade {

ArcadeController::ArcadeController(ArcadeFactoryStack& stack) : _stack(stack) {
    stack.IsShowingPanels()
        .DistinctUntilChanged()
        .Subscribe([this](bool showing) { SetVisible(showing); })
        .AddTo(_subscriptions);
}

void ArcadeController::OpenArcade(ArcadePanelType panelType) {
    if (_visible.Value()) return;
    switch (panelType) {
    case ArcadePanelType::Home:
    case ArcadePanelType::Prizes: return _stack.OpenHomePanel();
    case ArcadePanelType::Claim:
    case ArcadePanelType::DailyDraw:
    case ArcadePanelType::Subscription:
    case ArcadePanelType::AvatarSlotMachine:
    // Home opens first and receives the kind as the panel to hand over to.
    case ArcadePanelType::Store: return _stack.OpenHomePanel(panelType);
    case ArcadePanelType::Boosts: return _stack.OpenBoostsPanel();
    case ArcadePanelType::League: return _stack.OpenLeagues();
    default: throw std::out_of_range("panelType is out of range: " + std::to_string(static_cast<int>(panelType)));
    }
}

bool ArcadeController::RequestNavigateBack() {
    return _stack.RequestNavigateBack();
}

void ArcadeController::SetVisible(bool visible) {
    // The variable changes before the event fires, so a listener that reads `Visible` gets the new
    // state.
    _visible.SetValue(visible);
    OnArcadeVisibilityChanged(_visible.Value());
}

} // namespace Orvak::Pelto::UI::Arcade
