#pragma once

#include "Pelto/Reactive/Reactive.h"

#include <span>

namespace Orvak::Pelto::UI::Animation {

/// A progress from 0 to 1 and a status. It does not run by itself: the owning view calls `Update` every frame.
class AnimationController final {
public:
    enum class AnimationStatus { Dismissed, Forward, Reverse, Completed };

    /// The durations are the seconds of a full run.
    AnimationController(float initialValue, float forwardDuration, float reverseDuration);

    /// On the last frame of a run subscribers see the overshoot first, and then the end value.
    [[nodiscard]] IReadableData<float> Progress() const { return _data; }
    [[nodiscard]] IObservable<AnimationStatus> Status() const { return _status; }
    [[nodiscard]] AnimationStatus CurrentStatus() const { return _status.Value(); }

    /// The progress through a curve, or through an interval and then a curve.
    [[nodiscard]] IReadableData<float> Eased(std::function<float(float)> easing) const;
    [[nodiscard]] IReadableData<float> Eased(
        std::function<float(float)> interval, std::function<float(float)> easing) const;

    void Forward();
    void Forward(float from);
    void Reverse();
    void Reverse(float from);
    void ResetToInitialValue();
    void Update(float deltaTime);

    static float MaxReverseDuration(std::span<const AnimationController* const> controllers);

private:
    void ComeToRest(float progress, AnimationStatus status);

    Variable<float> _data;
    Variable<AnimationStatus> _status{AnimationStatus::Dismissed};
    float _initialValue;
    float _forwardDuration;
    float _reverseDuration;
};

} // namespace Orvak::Pelto::UI::Animation

namespace Orvak::Pelto::UI {
using Animation::AnimationController;
using AnimationStatus = AnimationController::AnimationStatus;
} // namespace Orvak::Pelto::UI
