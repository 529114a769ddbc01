/*
 * Moves a progress value towards 1 or 0 by a share of the frame time. `Forward` and `Reverse` set
 * the status and, if given one, a starting value; `Update` reads that status, moves the progress
 * and lets `ComeToRest` finish the run.
 */
#include "Pelto/UI/Animation/AnimationController.h"

namespace Orvak::Pelto::UI::Animation {

AnimationController::AnimationController(float initialValue, float forwardDuration, float reverseDuration)
    : _data(initialValue),
      _initialValue(initialValue),
      _forwardDuration(forwardDuration),
      _reverseDuration(reverseDuration) {}

IReadableData<float> AnimationController::Eased(std::function<float(float)> easing) const {
    return _data.Map(std::move(easing));
}

IReadableData<float> AnimationController::Eased(
    std::function<float(float)> interval, std::function<float(float)> easing) const {
    return Eased(std::move(interval)).Map(std::move(easing));
}

// Keeps the current progress, so a run that turns round midway goes on from where it is.
void AnimationController::Forward() {
    _status.SetValue(AnimationStatus::Forward);
}

void AnimationController::Forward(float from) {
    _data.SetValue(from);
    Forward();
}

void AnimationController::Reverse() {
    _status.SetValue(AnimationStatus::Reverse);
}

void AnimationController::Reverse(float from) {
    _data.SetValue(from);
    Reverse();
}

void AnimationController::ResetToInitialValue() {
    // The status becomes Dismissed whatever the initial value is.
    ComeToRest(_initialValue, AnimationStatus::Dismissed);
}

void AnimationController::Update(float deltaTime) {
    // With a duration of 0.5, a frame of 0.1 moves the progress by 0.2. A duration of zero or less
    // covers the whole range in one step, which also avoids dividing by zero.
    const auto fractionOf = [deltaTime](float duration) { return duration > 0 ? deltaTime / duration : 1; };
    if (CurrentStatus() == AnimationStatus::Forward) {
        _data.SetValue(_data.Value() + fractionOf(_forwardDuration));
        if (_data.Value() >= 1) ComeToRest(1, AnimationStatus::Completed);
    } else if (CurrentStatus() == AnimationStatus::Reverse) {
        _data.SetValue(_data.Value() - fractionOf(_reverseDuration));
        if (_data.Value() <= 0) ComeToRest(0, AnimationStatus::Dismissed);
    }
}

void AnimationController::ComeToRest(float progress, AnimationStatus status) {
    // The status goes last: a subscriber that starts a new run on Completed must not have its
    // starting value overwritten by this one.
    _data.SetValue(progress);
    _status.SetValue(status);
}

float AnimationController::MaxReverseDuration(std::span<const AnimationController* const> controllers) {
    float longest = 0;
    for (const AnimationController* controller : controllers) longest = std::max(longest, controller->_reverseDuration);
    return longest;
}

} // namespace Orvak::Pelto::UI::Animation
