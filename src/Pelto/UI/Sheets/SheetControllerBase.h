#pragma once

#include "Pelto/UI/Sheets/SheetBehaviourController.h"
#include "Pelto/UI/Sheets/SheetService.h"

namespace Orvak::Pelto::UI::Sheets {

/// The base of every bottom sheet's controller. Open one with `SheetService::OpenSheet`.
class SheetControllerBase : public std::enable_shared_from_this<SheetControllerBase> {
public:
    virtual ~SheetControllerBase() = default;

    [[nodiscard]] SheetBehaviourController& Behaviour() { return _behaviour; }

    void AnimateSheetIn() { _behaviour.AnimateSheetIn(); }
    /// Immediately, there is no slide and no `HasClosed`.
    void DestroySheet(bool immediately);

protected:
    SheetControllerBase(SheetService& sheetService, float topOffset);

    void RequestCloseSheet() { _behaviour.AnimateSheetOut(); }
    void RequestSheetResize() { _behaviour.RequestSheetResize(); }

    virtual void HasClosed() {}
    /// The contents have faded out after `RequestSheetResize`.
    virtual void CanChangeSheetContents() {}

private:
    SheetService& _sheetService;
    SheetBehaviourController _behaviour;
    SubscriptionGroup _behaviourSubscriptions;
};

} // namespace Orvak::Pelto::UI::Sheets
