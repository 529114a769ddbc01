#pragma once

namespace Orvak::Engine {

/// How a tween's progress follows its time. `In` starts gently, `Out` ends gently; `Back` and `Elastic` overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1.
float Evaluate(Ease ease, float t);

} // namespace Orvak::Engine
