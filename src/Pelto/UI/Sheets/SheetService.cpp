/*
 * Keeps track of the open sheet's controller while the factory makes its view. Opening clears the
 * current sheet, then goes through the factory, which reports back through `SheetOpened`; closing
 * ends in `SheetHasClosed`.
 */
#include "Pelto/UI/Sheets/SheetService.h"

#include "Pelto/UI/Sheets/SheetControllerBase.h"

namespace Orvak::Pelto::UI {

void SheetService::OpenSheet(const std::shared_ptr<Sheets::SheetControllerBase>& controller) {
    ClearCurrentSheet();
    if (_sheetsFactory) _sheetsFactory->OpenSheet(controller);
}

bool SheetService::RequestNavigateBack() {
    if (!_currentSheetController) return false;
    RequestCloseSheet(*_currentSheetController, false);
    return true;
}

void SheetService::ClearCurrentSheet() {
    // The local copy keeps the controller alive while `SheetHasClosed` resets the member during
    // this call.
    if (const auto current = _currentSheetController) RequestCloseSheet(*current, true);
}

void SheetService::SheetOpened(std::shared_ptr<Sheets::SheetControllerBase> controller) {
    controller->AnimateSheetIn();
    _currentSheetController = std::move(controller);
}

void SheetService::RequestCloseSheet(Sheets::SheetControllerBase& controller, bool immediately) {
    controller.DestroySheet(immediately);
}

void SheetService::SheetHasClosed(const Sheets::SheetControllerBase& controller) {
    // The identity check keeps a sheet that is no longer the current one from removing its
    // successor.
    if (_currentSheetController.get() == &controller) _currentSheetController.reset();
}

} // namespace Orvak::Pelto::UI
