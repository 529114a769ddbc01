/*
 * Runs an alert's backdrop fade and its scale as two animations that start and reverse together,
 * and that advance only through Update.
 */
#include "Pelto/UI/Alerts/AlertControllerBase.h"

#include "Pelto/UI/Animation/Easing.h"

namespace Orvak::Pelto::UI::Alerts {

IObservable<bool> AlertControllerBase::Visible() const {
    // Follows the scale, as IsAlertOpen does, so the alert stays visible while closing until that
    // animation is back at 0.
    return _scaleAnimation.Progress().Map([](float progress) { return progress > 0; });
}

IObservable<float> AlertControllerBase::BackgroundAlpha() const {
    return _backgroundAnimation.Eased(Easing::Quintic::Out);
}

IObservable<float> AlertControllerBase::Scale() const {
    return _scaleAnimation.Eased(Easing::Quintic::Out);
}

void AlertControllerBase::Update(float deltaTime) {
    _backgroundAnimation.Update(deltaTime);
    _scaleAnimation.Update(deltaTime);
}

void AlertControllerBase::AnimateIn() {
    _backgroundAnimation.Forward();
    _scaleAnimation.Forward();
}

void AlertControllerBase::AnimateOut() {
    _backgroundAnimation.Reverse();
    _scaleAnimation.Reverse();
}

} // namespace Orvak::Pelto::UI::Alerts
