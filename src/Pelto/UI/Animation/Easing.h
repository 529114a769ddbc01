#pragma once

#include <functional>

namespace Orvak::Pelto::UI::Animation {

using EasingFunction = std::function<float(float)>;
using FloatMapping = EasingFunction;

/// Curves over 0 to 1. `In` starts gently and `Out` ends gently.
namespace Easing {

float Linear(float k);

/// Turns the part of `time` from `begin` to `end` into a ramp from 0 to 1.
float Interval(float begin, float end, float time);
FloatMapping IntervalOf(float begin, float end);

namespace Quadratic {
float In(float k);
float Out(float k);
float InOut(float k);
float Bezier(float k, float c);
} // namespace Quadratic

namespace Cubic {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Cubic

namespace Quartic {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Quartic

namespace Quintic {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Quintic

namespace Sinusoidal {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Sinusoidal

namespace Exponential {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Exponential

namespace Circular {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Circular

namespace Elastic {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Elastic

namespace Back {
inline constexpr float S = 1.70158f;
inline constexpr float S2 = 2.5949095f;
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Back

namespace Bounce {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Bounce

} // namespace Easing

} // namespace Orvak::Pelto::UI::Animation

namespace Orvak::Pelto::UI {
namespace Easing = Animation::Easing;
using Animation::FloatMapping;
} // namespace Orvak::Pelto::UI
