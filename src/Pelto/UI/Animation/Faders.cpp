/*
 * Supplies ready-made curves and runs an animation's progress through them, interval first and
 * easing second. Mappings hold the shared curve, not the object, so they follow a later
 * `SetCurve`.
 */
#include "Pelto/UI/Animation/Faders.h"

namespace Orvak::Pelto::UI {

Curve Curve::Rising(float begin, float end, FloatMapping easing) {
    return {Easing::IntervalOf(begin, end), std::move(easing)};
}

Curve Curve::Falling(float begin, float end) {
    // Falling(0.2, 0.6) gives 1 up to 0.2, 0.75 at 0.3 and 0 from 0.6 on.
    return {Easing::IntervalOf(begin, end), [](float v) { return 1 - v; }};
}

Curve Curve::Constant(float value) {
    return {.easing = [value](float) { return value; }};
}

CurvedProgress::CurvedProgress(const AnimationController& animation, Curve curve)
    : _progress(animation.Progress()), _curve(std::make_shared<Curve>(std::move(curve))) {}

IReadableData<float> CurvedProgress::Curved() const {
    return _progress.Map([curve = _curve](float progress) { return curve->easing(curve->interval(progress)); });
}

InOutContentsFaderController::InOutContentsFaderController(
    AnimationController& animation, Curve curve, std::function<void()> midwayAction)
    : ContentsFaderController(animation, std::move(curve)) {
    animation.Status()
        .Subscribe([&animation, midwayAction = std::move(midwayAction)](AnimationStatus status) {
            // Only a forward run ends in Completed, so the run back does not trigger the action
            // again.
            if (status != AnimationStatus::Completed) return;
            if (midwayAction) midwayAction();
            animation.Reverse();
        })
        .AddTo(_subscriptions);
}

} // namespace Orvak::Pelto::UI
