#pragma once

#include <cstdint>

namespace Orvak::Engine {

/// The time of frames, in seconds. The calendar is `Clock`'s.
class Time final {
public:
    static constexpr float FixedDelta = 0.02f;

    /// The scaled length of this frame; `FixedDelta` inside a fixed step.
    static float Delta() { return Current()._delta; }
    static float UnscaledDelta() { return Current()._unscaledDelta; }

    /// The sums of the frames so far.
    static double SinceStart() { return Current()._sinceStart; }
    static double UnscaledSinceStart() { return Current()._unscaledSinceStart; }
    static std::int64_t FrameCount() { return Current()._frameCount; }

    static float Scale() { return Current()._scale; }
    static void SetScale(float scale) { Current()._scale = scale; }

private:
    friend class Application;

    static Time& Current();

    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    double _sinceStart = 0;
    double _unscaledSinceStart = 0;
    std::int64_t _frameCount = 0;
};

} // namespace Orvak::Engine
