/*
 * Packs tweens into steps that run later, once there is an object to move. Their parameters are
 * captured by value, so a step may outlive the call that made it. `CountUp` starts at once on an
 * existing label.
 */
#include "Game/Theme/Motion.h"

#include "Base/Text.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/Widgets/LabelWidget.h"

namespace Orvak::Velmora {
namespace {

using namespace Engine;

// One loop covers one direction, which is why callers pass half the period: 1.4 s becomes 0.7 s
// out and 0.7 s back.
void BackAndForth(const Tween& tween) {
    tween.SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}

} // namespace

Motion::Step Motion::PopIn(float delay) {
    return [=](Object& object) {
        // Set here and not by the tween, so that the object stays hidden during the delay.
        object.SetScale(0);
        Tweens::Scale(object, 1, 0.35f).SetEase(Ease::OutBack).SetDelay(delay);
    };
}

void Motion::CountUp(Ui::LabelWidget& label, int value) {
    Tweens::Progress(
        label, 0.9f, [&label, value](double t) { label.SetText(Text::Thousands(std::lround(value * t))); });
}

Motion::Step Motion::Pulse(float scale, float period) {
    return [=](Object& object) { BackAndForth(Tweens::Scale(object, scale, period / 2)); };
}

Motion::Step Motion::Bob(float height, float period) {
    return [=](Object& object) {
        // The height is added to the position found when the step runs, so the object must be in
        // place by then.
        BackAndForth(Tweens::LocalMoveY(object, object.LocalPosition().y + height, period / 2));
    };
}

Motion::Step Motion::Sway(float degrees, float period) {
    return [=](Object& object) {
        // Starting at one extreme makes the swing symmetrical; from 0 it would lean to one side
        // only.
        object.SetRotation(-degrees);
        BackAndForth(Tweens::Rotate(object, degrees, period / 2));
    };
}

Motion::Step Motion::Spin(float period) {
    return [=](Object& object) { Tweens::Rotate(object, -360, period).SetEase(Ease::Linear).SetLoops(Tween::Forever); };
}

} // namespace Orvak::Velmora
