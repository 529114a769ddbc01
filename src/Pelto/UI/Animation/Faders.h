#pragma once

#include "Pelto/UI/Animation/AnimationController.h"
#include "Pelto/UI/Animation/Easing.h"

namespace Orvak::Pelto::UI {

/// Which part of an animation's progress something takes, and how it moves within that part.
struct Curve {
    FloatMapping interval = Easing::IntervalOf(0, 1);
    FloatMapping easing = Easing::Linear;

    static Curve Rising(float begin, float end, FloatMapping easing = Easing::Linear);
    /// In a straight line from 1 to 0.
    static Curve Falling(float begin, float end);
    static Curve Constant(float value);
};

/// An animation's progress through a curve that can be exchanged. Copies share the curve.
class CurvedProgress {
public:
    CurvedProgress(const AnimationController& animation, Curve curve);
    CurvedProgress(const AnimationController& animation, FloatMapping interval, FloatMapping easing)
        : CurvedProgress(animation, {std::move(interval), std::move(easing)}) {}

    /// Subscribers notice it at the next change of the progress.
    void SetCurve(Curve curve) { *_curve = std::move(curve); }

protected:
    [[nodiscard]] IReadableData<float> Curved() const;

private:
    IReadableData<float> _progress;
    std::shared_ptr<Curve> _curve;
};

/// An opacity, for `View::BindOpacity`.
class ContentsFaderController : public CurvedProgress {
public:
    using CurvedProgress::CurvedProgress;

    [[nodiscard]] IReadableData<float> Fade() const { return Curved(); }
};

class ContentsTranslationController final : public CurvedProgress {
public:
    using CurvedProgress::CurvedProgress;

    [[nodiscard]] IReadableData<float> Translation() const { return Curved(); }
};

/// For contents that fade out, are swapped by the midway action and fade back in.
class InOutContentsFaderController final : public ContentsFaderController {
public:
    InOutContentsFaderController(AnimationController& animation, Curve curve, std::function<void()> midwayAction);

private:
    SubscriptionGroup _subscriptions;
};

class InteractableContentsFaderController final : public ContentsFaderController {
public:
    InteractableContentsFaderController(const AnimationController& animation, Curve curve, bool interactable)
        : ContentsFaderController(animation, std::move(curve)), _interactable(interactable) {}

    [[nodiscard]] IReadableData<bool> Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable.SetValue(interactable); }

private:
    Variable<bool> _interactable;
};

} // namespace Orvak::Pelto::UI
