/*
 * Connects a sheet's behaviour to the service that tracks it: when the slide out ends, the service
 * lets go of the controller first and `HasClosed` follows.
 */
#include "Pelto/UI/Sheets/SheetControllerBase.h"

namespace Orvak::Pelto::UI::Sheets {

SheetControllerBase::SheetControllerBase(SheetService& sheetService, float topOffset)
    : _sheetService(sheetService), _behaviour(topOffset) {
    _behaviour.ChangeContentsTrigger().Subscribe([this] { CanChangeSheetContents(); }).AddTo(_behaviourSubscriptions);
    _behaviour.SheetClosedTrigger()
        .Subscribe([this] {
            _sheetService.SheetHasClosed(*this);
            HasClosed();
        })
        .AddTo(_behaviourSubscriptions);
}

void SheetControllerBase::DestroySheet(bool immediately) {
    if (!immediately) return RequestCloseSheet();
    // The service may hold the last reference and drops it on the next line, while `_behaviour` is
    // still needed after that. The controller must therefore be owned by a `shared_ptr`.
    const auto keepAlive = shared_from_this();
    _sheetService.SheetHasClosed(*this);
    _behaviour.DestroySheet();
}

} // namespace Orvak::Pelto::UI::Sheets
