/*
 * Passes frame time to the controllers that need it and offers a back press to the layers from the
 * top down. The first layer that takes the press ends the search.
 */
#include "Pelto/UI/OverlayController.h"

#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Alerts/FatalErrorController.h"
#include "Pelto/UI/Alerts/NoConnectionController.h"
#include "Pelto/UI/Arcade/ArcadeController.h"
#include "Pelto/UI/Interstitials/InterstitialService.h"
#include "Pelto/UI/Popups/PopupsStack.h"
#include "Pelto/UI/Sheets/SheetService.h"
#include "Pelto/UI/Widgets/WorkIndicatorController.h"

namespace Orvak::Pelto::UI {

void OverlayController::Update(float deltaTime) {
    _core.FatalErrorController().Update(deltaTime);
    _core.PopupsStack().Update(deltaTime);
    _noConnection.Update(deltaTime);
    _workIndicator.Update(deltaTime);
}

bool OverlayController::RequestNavigateBack() {
    // An open alert takes the press without acting on it, so it stays up and nothing beneath it
    // moves.
    if (_core.FatalErrorController().IsAlertOpen() || _noConnection.IsAlertOpen()) return true;
    if (_core.PopupsStack().RequestNavigateBack()) return true;
    if (_services.InterstitialService().RequestNavigateBack()) return true;
    if (_services.SheetService().RequestNavigateBack()) return true;
    // The arcade is the lowest layer, so its answer is the final one.
    return _arcade.RequestNavigateBack();
}

} // namespace Orvak::Pelto::UI
