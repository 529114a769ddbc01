/*
 * Pairs the daily draw, claim and prizes controllers with their views, and opens each of those
 * panels on the arcade stack. The openers take no arguments, so the controllers are given no data
 * here beyond what Open itself supplies.
 */
#include "Pelto/UI/Arcade/Panels/Claim/ClaimPanel.h"
#include "Pelto/UI/Arcade/Panels/DailyDraw/DailyDrawPanel.h"
#include "Pelto/UI/Arcade/Panels/Prizes/PrizesPanel.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

using namespace Panels;

void AddPrizeViews(ArcadeViews& views) {
    views.panels.Shows<DailyDrawPanelController, DailyDrawPanel>();
    views.panels.Shows<ClaimPanelController, ClaimPanel>();
    views.panels.Shows<PrizesPanelController, PrizesPanel>();
}

void ArcadeFactoryStack::OpenClaimPanel() {
    Open<ClaimPanelController>(ArcadePanelType::Claim);
}

void ArcadeFactoryStack::OpenPrizesPanel() {
    Open<PrizesPanelController>(ArcadePanelType::Prizes);
}

void ArcadeFactoryStack::OpenDailyDrawPanel() {
    Open<DailyDrawPanelController>(ArcadePanelType::DailyDraw);
}

} // namespace Orvak::Pelto::UI::Arcade
