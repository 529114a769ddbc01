/*
 * Pairs the home controller with its view, and opens home with an optional panel type that is
 * handed on to the controller.
 */
#include "Pelto/UI/Arcade/Panels/Home/HomePanel.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

void AddHomeViews(ArcadeViews& views) {
    views.panels.Shows<Panels::HomePanelController, Panels::HomePanel>();
}

void ArcadeFactoryStack::OpenHomePanel(std::optional<ArcadePanelType> openPanelRequest) {
    Open<Panels::HomePanelController>(ArcadePanelType::Home, openPanelRequest);
}

} // namespace Orvak::Pelto::UI::Arcade
