/*
 * Keeps the open popups in order and publishes the last one as the top. Opening or removing a
 * popup changes the published value, which in turn drives the background fade. The stack shares
 * ownership of its popups, and removing one gives up its share.
 */
#include "Pelto/UI/Popups/PopupsStack.h"

#include "Pelto/UI/Animation/Easing.h"

namespace Orvak::Pelto::UI::Popups {

PopupsStack::PopupsStack() {
    _topPopupController
        .Subscribe([this](const std::shared_ptr<PopupBaseController>& top) {
            // Going from one popup to another runs `Forward` again; only a null top fades the
            // background out.
            top ? _fadeAnimation.Forward() : _fadeAnimation.Reverse();
        })
        .AddTo(_rxSubscriptionGroup);
}

IObservable<float> PopupsStack::BackgroundFade() const {
    return _fadeAnimation.Eased(Easing::Quintic::Out);
}

void PopupsStack::OpenPopup(std::shared_ptr<PopupBaseController> controller) {
    _topPopupController.SetValue(controller);
    _popupControllerStack.push_back(std::move(controller));
}

void PopupsStack::RemoveFromStack(PopupBaseController& controller) {
    const auto found =
        std::ranges::find(_popupControllerStack, &controller, [](const auto& entry) { return entry.get(); });
    // A popup that is no longer on the stack is ignored, which makes closing twice harmless.
    if (found == _popupControllerStack.end()) return;
    // Compared before the erase, which changes what `back` returns. With A, B, C open, closing B
    // leaves C on top and publishes nothing, while closing C publishes B.
    const bool wasTop = *found == _popupControllerStack.back();
    _popupControllerStack.erase(found);
    if (!wasTop) return;

    const auto top = _popupControllerStack.empty() ? nullptr : _popupControllerStack.back();
    // Reset before it is published, because publishing makes a new view that plays the scale
    // animation from its start.
    if (top) top->ResetToDefaults();
    _topPopupController.SetValue(top);
}

void PopupsStack::CloseCurrentPopup() {
    if (!_popupControllerStack.empty()) _popupControllerStack.back()->ClosePopup();
}

bool PopupsStack::RequestNavigateBack() {
    if (_popupControllerStack.empty()) return false;
    // A copy, not a reference: `RemoveFromStack` erases the entry, and the popup is still needed
    // for the event.
    const std::shared_ptr<PopupBaseController> top = _popupControllerStack.back();
    RemoveFromStack(*top);
    // Raised after the removal, so a handler finds the stack without this popup.
    top->RemovedByBackKey();
    return true;
}

} // namespace Orvak::Pelto::UI::Popups
