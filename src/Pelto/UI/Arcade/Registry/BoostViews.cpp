/*
 * Pairs the boosts panel's controller type with its view in the shared registry, and opens that
 * panel on the arcade stack.
 */
#include "Pelto/UI/Arcade/Panels/Boosts/BoostsPanel.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

void AddBoostViews(ArcadeViews& views) {
    views.panels.Shows<Panels::BoostsPanelController, Panels::BoostsPanel>();
}

void ArcadeFactoryStack::OpenBoostsPanel() {
    Open<Panels::BoostsPanelController>(ArcadePanelType::Boosts);
}

} // namespace Orvak::Pelto::UI::Arcade
