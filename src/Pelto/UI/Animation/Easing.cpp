/*
 * Stateless curves that map a progress k from 0 to 1 onto an eased value. Many are derived rather
 * than written out: `Out` as 1 - In(1 - k), and `InOut` through `BothWays`; Bounce goes the other
 * way and derives `In` from `Out`. Elastic and Back leave the range from 0 to 1 on the way, so
 * whatever takes their result has to cope with that.
 */
#include "Pelto/UI/Animation/Easing.h"

#include "Base/Geometry.h"

namespace Orvak::Pelto::UI::Animation::Easing {
namespace {

/// `in` over the first half, and its mirror image over the second.
template <class Curve>
float BothWays(Curve in, float k) {
    // With a quadratic `in`, k = 0.25 gives 0.25 / 2 = 0.125, and k = 0.75 gives 1 - 0.125 =
    // 0.875. The halves meet at 0.5 because `in` reaches 1 at its end.
    return k < 0.5f ? in(2 * k) / 2 : 1 - in(2 - 2 * k) / 2;
}

// A sine wave with a period of 0.4, whose swing halves with every 0.1 of `decay`.
float Spring(float decay, float phase) {
    return std::exp2(-10 * decay) * std::sin((phase - 0.1f) * 2 * Pi / 0.4f);
}

// Negative until k reaches strength / (strength + 1), about 0.63 for S, and 1 at k = 1.
float PullBack(float k, float strength) {
    return k * k * ((strength + 1) * k - strength);
}

} // namespace

float Linear(float k) {
    return k;
}

float Interval(float begin, float end, float time) {
    // Interval(0.2, 0.6, 0.3) is 0.1 / 0.4 = 0.25. If `begin` equals `end`, these two checks
    // answer first and the division is not reached.
    if (time < begin) return 0;
    return time >= end ? 1 : (time - begin) / (end - begin);
}

FloatMapping IntervalOf(float begin, float end) {
    return [=](float time) { return Interval(begin, end, time); };
}

float Quadratic::In(float k) {
    return k * k;
}

float Quadratic::Out(float k) {
    return k * (2 - k);
}

float Quadratic::InOut(float k) {
    return BothWays(In, k);
}

float Quadratic::Bezier(float k, float c) {
    // `c` is the middle control value between the ends 0 and 1; 0.5 gives a straight line.
    return 2 * c * k * (1 - k) + k * k;
}

float Cubic::In(float k) {
    return k * k * k;
}

float Cubic::Out(float k) {
    return 1 - In(1 - k);
}

float Cubic::InOut(float k) {
    return BothWays(In, k);
}

float Quartic::In(float k) {
    return k * k * k * k;
}

float Quartic::Out(float k) {
    return 1 - In(1 - k);
}

float Quartic::InOut(float k) {
    return BothWays(In, k);
}

float Quintic::In(float k) {
    return k * k * k * k * k;
}

float Quintic::Out(float k) {
    return 1 - In(1 - k);
}

float Quintic::InOut(float k) {
    return BothWays(In, k);
}

float Sinusoidal::In(float k) {
    return 1 - std::cos(k * Pi / 2);
}

float Sinusoidal::Out(float k) {
    return std::sin(k * Pi / 2);
}

float Sinusoidal::InOut(float k) {
    return BothWays(In, k);
}

float Exponential::In(float k) {
    // The power is still about 0.001 at k = 0, so that end is answered separately.
    return k == 0 ? 0 : std::exp2(10 * (k - 1));
}

float Exponential::Out(float k) {
    return 1 - In(1 - k);
}

float Exponential::InOut(float k) {
    return BothWays(In, k);
}

float Circular::In(float k) {
    // Beyond k = 1 the root is of a negative number and gives NaN; an `IntervalOf` in front keeps
    // k in range.
    return 1 - std::sqrt(1 - k * k);
}

float Circular::Out(float k) {
    return 1 - In(1 - k);
}

float Circular::InOut(float k) {
    return BothWays(In, k);
}

float Elastic::In(float k) {
    // The spring has only decayed to about 0.001 at its far end, so both ends are returned
    // exactly.
    return k == 0 || k == 1 ? k : -Spring(1 - k, k - 1);
}

float Elastic::Out(float k) {
    return k == 0 || k == 1 ? k : Spring(k, k) + 1;
}

float Elastic::InOut(float k) {
    const float u = 2 * k - 1;
    return u < 0 ? -Spring(-u, u) / 2 : Spring(u, u) / 2 + 1;
}

float Back::In(float k) {
    return PullBack(k, S);
}

float Back::Out(float k) {
    return 1 - In(1 - k);
}

float Back::InOut(float k) {
    // S2 dips to about -0.2 where S dips to -0.1, so the halving in `BothWays` leaves the same dip
    // as `In`.
    return BothWays([](float t) { return PullBack(t, S2); }, k);
}

float Bounce::In(float k) {
    return 1 - Out(1 - k);
}

float Bounce::Out(float k) {
    // A parabola with its lowest point, `height`, at center / 2.75. Neighbouring hops meet at 1:
    // at k = 1 / 2.75 the first gives 1, and the second 0.25 + 0.75.
    const auto hop = [k](float center, float height) {
        return 7.5625f * (k - center / 2.75f) * (k - center / 2.75f) + height;
    };
    if (k < 1 / 2.75f) return hop(0, 0);
    if (k < 2 / 2.75f) return hop(1.5f, 0.75f);
    return k < 2.5f / 2.75f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

float Bounce::InOut(float k) {
    return BothWays(In, k);
}

} // namespace Orvak::Pelto::UI::Animation::Easing
