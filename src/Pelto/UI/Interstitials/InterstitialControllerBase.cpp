/*
 * Carries an interstitial from the request to close through to its end. A request goes to the
 * service, while DestroyInterstitial either ends at once or runs the animation back and lets the
 * constructor's subscription notice that it is done. Both ways meet in End, which acts only once.
 */
#include "Pelto/UI/Interstitials/InterstitialControllerBase.h"

#include "Pelto/UI/Animation/Easing.h"
#include "Pelto/UI/Interstitials/InterstitialService.h"

namespace Orvak::Pelto::UI::Interstitials {

InterstitialControllerBase::InterstitialControllerBase(InterstitialService& service, const BaseBehaviourStats& stats)
    : _interstitialService(service),
      _animation(0, stats.ForwardDuration, stats.ReverseDuration),
      _backgroundFadeEnd(stats.BackgroundFadeEnd) {
    // Dismissed alone is not enough, since AnimateInterstitialOut also runs the animation back
    // without closing anything.
    CombineLatest(IsClosing(), _animation.Status())
        .Subscribe([this](bool canDestroy, AnimationStatus status) {
            if (canDestroy && status == AnimationStatus::Dismissed) End(true);
        })
        .AddTo(_subscriptionGroup);
}

IReadableData<float> InterstitialControllerBase::Fade(float begin, float end) const {
    return _animation.Eased(Easing::IntervalOf(begin, end), Easing::Quartic::In);
}

void InterstitialControllerBase::CloseInterstitial() {
    AboutToClose();
    RequestCloseInterstitial();
}

void InterstitialControllerBase::RequestCloseInterstitial() {
    _interstitialService.RequestCloseInterstitial(*this, false);
}

void InterstitialControllerBase::DestroyInterstitial(bool immediate) {
    if (immediate) return End(false);
    _animation.Reverse();
    _canDestroy.SetValue(true);
}

void InterstitialControllerBase::End(bool wasAnimated) {
    // A request that finishes late may close this again, when another interstitial is already the current one.
    if (std::exchange(_hasEnded, true)) return;
    // A listener may drop the last owner when the event is raised; this keeps the object alive
    // until End returns.
    const auto self = shared_from_this();
    // Told before HasClosed, so that whatever HasClosed opens comes after the service has heard of
    // this end.
    _interstitialService.InterstitialHasClosed();
    if (wasAnimated) HasClosed();
    OnDestroyInterstitial();
}

} // namespace Orvak::Pelto::UI::Interstitials
