/*
 * Eases the scale animation and makes close actions that do nothing once their popup is gone.
 */
#include "Pelto/UI/Popups/PopupBaseController.h"

#include "Pelto/UI/Animation/Easing.h"

namespace Orvak::Pelto::UI::Popups {

IObservable<float> PopupBaseController::Scale() const {
    return _scaleAnimation.Eased(Easing::Quintic::Out);
}

std::function<void()> PopupBaseController::Closer() {
    return [weak = weak_from_this()] {
        // The locked pointer keeps the popup alive until `ClosePopup` returns.
        if (const auto popup = weak.lock()) popup->ClosePopup();
    };
}

} // namespace Orvak::Pelto::UI::Popups
