/*
 * Turns a linear time fraction into an eased one. Evaluate settles both ends itself, then hands
 * the matching starting curve to Out or InOut as a function pointer, so the curves are only
 * reached with a fraction strictly between 0 and 1. The functions keep no state.
 */
#include "Engine/Animation/Ease.h"

#include "Base/Geometry.h"

namespace Orvak::Engine {
namespace {

// Each family is written once, as the curve that starts gently; the other two forms are mirror images of it.
using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips below 0 until t is about 0.63, for example to about -0.088 at t = 0.5.
float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

// The swing doubles in size with each tenth of t. At t = 0 the formula gives about -0.0005, not 0,
// which is one reason why Evaluate answers the ends itself.
float Elastic(float t) {
    constexpr float Period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / Period);
}

float Bounce(float t) {
    // Four parabolas, each a quarter as high as the one after it.
    const float x = (1 - t) * 2.75f;
    // Neighbouring arcs meet at height 0, at x = 1, 2 and 2.5, so the largest of the four is the
    // one in flight.
    const auto arc = [x](float peakAt, float height) { return height - (x - peakAt) * (x - peakAt); };
    return std::max({arc(0, 1), arc(1.5f, 0.25f), arc(2.25f, 0.0625f), arc(2.625f, 0.015625f)});
}

float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

float InOut(Curve in, float t) {
    // With Quad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : (1 + Out(in, 2 * t - 1)) / 2;
}

} // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::InElastic: return Elastic(t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::InOutElastic: return InOut(Elastic, t);
    case Ease::InBounce: return Bounce(t);
    case Ease::OutBounce: return Out(Bounce, t);
    case Ease::InOutBounce: return InOut(Bounce, t);
    }
    return t;
}

} // namespace Orvak::Engine
