/*
 * Drives a sheet with three animations that `Update` advances, and turns their status changes into
 * triggers that subscribers act on. One animation carries the slide, and the fades of the
 * background and the contents are cut from the same progress. The other two form a chain for a
 * change of contents: the fade completes, `PerformResize` runs, the resize completes, and the fade
 * reverses.
 */
#include "Pelto/UI/Sheets/SheetBehaviourController.h"

namespace Orvak::Pelto::UI::Sheets {

SheetBehaviourController::SheetBehaviourController(float topOffset) : _topOffset(topOffset) {
    // `Dismissed` counts only after `AnimateSheetOut` has set `_canDestroy`; at any other time it
    // is ignored. Subscribers hear that the sheet has closed before they are told to destroy it.
    When(_translationAnimation, AnimationStatus::Dismissed, [this] {
        if (!_canDestroy) return;
        _sheetClosedTrigger.Emit();
        DestroySheet();
    });
    When(_resizeFadeAnimation, AnimationStatus::Completed, [this] { PerformResize(); });
    When(_resizeAnimation, AnimationStatus::Completed, [this] { _resizeFadeAnimation.Reverse(); });
}

IReadableData<float> SheetBehaviourController::BackgroundFade() const {
    return _translationAnimation.Eased(Easing::IntervalOf(0, 0.35f), Easing::Quartic::Out);
}

IReadableData<float> SheetBehaviourController::Translation() const {
    return _translationAnimation.Eased(Easing::IntervalOf(0, 0.6f), Easing::Quintic::InOut);
}

// Begins where `Translation` ends: at progress 0.5 the card still moves and the contents wait, and
// at 0.8 they are half way through their interval.
IReadableData<float> SheetBehaviourController::ContentsFade() const {
    return _translationAnimation.Eased(Easing::IntervalOf(0.6f, 1));
}

IReadableData<float> SheetBehaviourController::ContentsContainerFade() const {
    return ContentsFaderController(_resizeFadeAnimation, Curve::Falling(0, 1)).Fade();
}

IReadableData<float> SheetBehaviourController::Resize() const {
    return _resizeAnimation.Eased(Easing::IntervalOf(0, 1), Easing::Quintic::InOut);
}

void SheetBehaviourController::AnimateSheetOut() {
    // The flag is set before the reversal, so the `Dismissed` handler finds it true. It is never
    // cleared, so further calls do nothing.
    if (!std::exchange(_canDestroy, true)) _translationAnimation.Reverse();
}

void SheetBehaviourController::Update(float deltaTime) {
    _translationAnimation.Update(deltaTime);
    _resizeFadeAnimation.Update(deltaTime);
    _resizeAnimation.Update(deltaTime);
}

void SheetBehaviourController::When(
    const AnimationController& animation, AnimationStatus status, std::function<void()> action) {
    animation.Status()
        .DistinctUntilChanged()
        .Filter([status](AnimationStatus current) { return current == status; })
        .Subscribe(std::move(action))
        .AddTo(_subscriptions);
}

void SheetBehaviourController::PerformResize() {
    _changeContentsTrigger.Emit();
    _captureHeightTrigger.Emit();
    // An earlier resize leaves this animation at its end. Starting over lets it reach `Completed`
    // again, which is what fades the contents back in.
    _resizeAnimation.ResetToInitialValue();
    _resizeAnimation.Forward();
}

} // namespace Orvak::Pelto::UI::Sheets
