/*
 * Passes the state of the prize service on to the prizes panel. The controller keeps no copies, so
 * the view binds straight to the service's streams. The one value changed on the way is the total,
 * which is formatted as text.
 */
#include "Pelto/UI/Arcade/Panels/Prizes/PrizesPanelController.h"

#include "Pelto/Claim/CloudPrizes.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/Components/Amounts.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

PrizesPanelController::PrizesPanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::Prizes, "panel_prizes"), _cloudPrizes(Services().CloudPrizes()) {
    UseStandardHeader(Tr("prizes_panel.your_prizes_title"));
}

IObservable<std::string> PrizesPanelController::TotalUnclaimedSats() const {
    return _cloudPrizes.UnclaimedSats().Map(FormatAmount);
}

IObservable<Claim::PrizeCells> PrizesPanelController::ActiveUnclaimedPrizes() const {
    return _cloudPrizes.ActiveUnclaimedPrizes();
}

IObservable<Claim::PrizeCells> PrizesPanelController::HistoricalPrizes() const {
    return _cloudPrizes.HistoricalPrizes();
}

IObservable<bool> PrizesPanelController::HasAnyPrizes() const {
    return _cloudPrizes.HasAnyPrizeHistory();
}

IObservable<bool> PrizesPanelController::HasMoreHistoricalPrizes() const {
    return _cloudPrizes.HasMoreHistoricalPrizes();
}

void PrizesPanelController::ShowMoreHistoricalPrizes() {
    // Nothing is returned: the view learns of further prizes through HistoricalPrizes, which it
    // already watches, and of the button's state through HasMoreHistoricalPrizes.
    _cloudPrizes.UpdateHistoricalPrizes(true);
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
