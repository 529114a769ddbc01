/*
 * Pairs the duel controllers with their views and gives the arcade stack one opener for each of
 * the four duel panels. An opener passes Open a controller type, a panel type and, for two of
 * them, the data that the controller works on. The controller type is the link between the halves:
 * what an opener names is also registered in AddDuelViews, so a new panel needs both.
 */
#include "Pelto/UI/Arcade/Panels/Duels/DuelResultFooterComponent.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelResultPanel.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelStartFooterComponent.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelStartHeaderComponent.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelStartPanel.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelTiersPanel.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelsHeaderComponent.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelsPanel.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

void AddDuelViews(ArcadeViews& views) {
    views.panels.Shows<Panels::DuelsPanelController, Panels::DuelsPanel>();
    views.panels.Shows<Panels::DuelTiersPanelController, Panels::DuelTiersPanel>();
    views.panels.Shows<Panels::DuelStartPanelController, Panels::DuelStartPanel>();
    views.panels.Shows<Panels::DuelResultPanelController, Panels::DuelResultPanel>();
    // Headers and footers are paired apart from their panels, and a panel need not have both: the
    // start panel's set has each, the tiers panel's set has neither here.
    views.headers.Shows<DuelsHeaderComponentController, DuelsHeaderComponent>();
    views.headers.Shows<DuelStartHeaderComponentController, DuelStartHeaderComponent>();
    views.footers.Shows<DuelStartFooterComponentController, DuelStartFooterComponent>();
    views.footers.Shows<DuelResultFooterComponentController, DuelResultFooterComponent>();
}

void ArcadeFactoryStack::OpenDuelsPanel() {
    Open<Panels::DuelsPanelController>(ArcadePanelType::Duels);
}

void ArcadeFactoryStack::OpenDuelTiersPanel() {
    Open<Panels::DuelTiersPanelController>(ArcadePanelType::DuelTiers);
}

void ArcadeFactoryStack::OpenDuelStartPanel(const Betting::BoltTierMetadata& boltTierMetadata) {
    Open<Panels::DuelStartPanelController>(ArcadePanelType::DuelStart, boltTierMetadata);
}

void ArcadeFactoryStack::OpenDuelResultPanel(const Betting::DuelMatchData& duelMatchData) {
    Open<Panels::DuelResultPanelController>(ArcadePanelType::DuelResult, duelMatchData);
}

} // namespace Orvak::Pelto::UI::Arcade
