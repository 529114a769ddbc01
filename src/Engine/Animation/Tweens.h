#pragma once

#include "Base/Color.h"
#include "Engine/Animation/Tween.h"

/// Starts tweens. Each reads its starting value when it first runs: in the frame's tween step, after any delay.
namespace Orvak::Engine::Tweens {

/// Calls `apply` with the eased progress from 0 to 1, and `begin` once before that.
Tween Progress(TweenTarget target, float seconds, std::function<void(float)> apply, std::function<void()> begin = {});

/// Moves any value that `Lerp` can mix from what `get` gives to `to`.
template <class Get, class Set>
Tween Value(TweenTarget target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
    const auto from = std::make_shared<decltype(to)>();
    return Progress(target, seconds, [=](float t) { set(t == 1 ? to : Lerp(*from, to, t)); }, [=] { *from = get(); });
}

/// Calls `action` after a while, also if the target is inactive by then.
Tween DelayedCall(TweenTarget target, float seconds, std::function<void()> action);

Tween Move(Object& object, Vec2 to, float seconds);
Tween MoveX(Object& object, float to, float seconds);
Tween MoveY(Object& object, float to, float seconds);
Tween LocalMove(Object& object, Vec2 to, float seconds);
Tween LocalMoveX(Object& object, float to, float seconds);
Tween LocalMoveY(Object& object, float to, float seconds);
/// Along a Catmull-Rom curve from where the object is through the world positions `points`, at an even speed.
Tween Path(Object& object, std::vector<Vec2> points, float seconds);

Tween Scale(Object& object, Vec2 to, float seconds);
Tween Scale(Object& object, float to, float seconds);
/// To exactly that angle, so 720 makes two turns.
Tween Rotate(Object& object, float toDegrees, float seconds);

/// Swings out by `punch` and back, `vibrato` times a second and ever less. `elasticity` is how far it swings the other
/// way.
Tween PunchScale(Object& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Object& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Jolts `vibrato` times a second and ever less, each time the opposite way give or take `randomness` degrees.
Tween ShakeScale(Object& object, float seconds, float strength = 1, int vibrato = 10, float randomness = 90);

/// Fades an element's whole subtree.
Tween Fade(Ui::Element& element, float opacity, float seconds);

/// Fades the colour of a sprite, image or label.
template <class Tinted>
Tween Fade(Tinted& tinted, float alpha, float seconds) {
    return Value(
        tinted, [&tinted] { return tinted.Color().a; },
        [&tinted](float a) { tinted.SetColor(tinted.Color().WithAlpha(a)); }, alpha, seconds);
}

template <class Tinted>
Tween Tint(Tinted& tinted, Color to, float seconds) {
    return Value(tinted, [&tinted] { return tinted.Color(); }, [&tinted](Color c) { tinted.SetColor(c); }, to, seconds);
}

template <class Filled>
Tween Fill(Filled& image, float amount, float seconds) {
    return Value(
        image, [&image] { return image.FillAmount(); }, [&image](float a) { image.SetFillAmount(a); }, amount, seconds);
}

struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOutSine; ///< Of the way to this keyframe.
};

/// Passes `set` a value that runs through `keys`, which are in the order of their times.
Tween Keyframes(TweenTarget target, std::vector<Keyframe> keys, std::function<void(float)> set);

// These act on every tween and sequence of the target, but not on the tweens inside another target's sequence.
void Kill(TweenTarget target);
void Complete(TweenTarget target);
void Rewind(TweenTarget target);

} // namespace Orvak::Engine::Tweens
