/*
 * Declares the header that sits above the membership panel. Its controller doesn't know the
 * purchase service: it only emits a trigger, and the panel's controller subscribes to that and
 * does the restoring.
 */
#pragma once

#include "Pelto/UI/Arcade/Headers/Header.h"

namespace Orvak::Pelto::UI::Arcade {

/// Tells a member that they are one. Its restore button is never shown; the store has the one that is.
class SubscriptionHeaderComponentController final : public HeaderComponentControllerBase {
public:
    SubscriptionHeaderComponentController(IReadableData<bool> hasGameVip, ContentsFaderController fader)
        : HeaderComponentControllerBase(std::move(fader)), _hasGameVip(std::move(hasGameVip)) {}

    [[nodiscard]] IReadableData<bool> ShowSubscribedLabel() const { return _hasGameVip; }
    [[nodiscard]] static IReadableData<bool> ShowRestorePurchases() { return Observable::Just(false); }
    [[nodiscard]] IObservable<VoidObject> RestorePurchasesTrigger() const { return _restorePurchasesTrigger; }
    void RestorePurchases() { _restorePurchasesTrigger.Emit(); }

private:
    // The panel passes its live flag, so the chip follows a change of membership while the header
    // is on screen.
    IReadableData<bool> _hasGameVip;
    // Carries no data, only the fact of a tap. A publish subject doesn't replay, so the panel must
    // subscribe before the tap.
    PublishSubject<VoidObject> _restorePurchasesTrigger;
};

class SubscriptionHeaderComponent final : public HeaderComponent<SubscriptionHeaderComponentController> {
private:
    void Build() override;
    void BindContents() override;

    Ui::ButtonRef _restoreButton;
    Ui::ObjectRef _subscribedLabel;
};

} // namespace Orvak::Pelto::UI::Arcade
