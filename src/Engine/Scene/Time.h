#pragma once

#include <cstdint>

namespace Orvak::Engine {

/// The time of frames, in seconds. The calendar is `Clock`'s.
class Time final {
public:
    static constexpr float FixedDelta = 0.02f;

    /// The scaled length of this frame; `FixedDelta` inside a fixed step.
    static float Delta();
    static float UnscaledDelta();

    /// The sums of the frames so far.
    static double SinceStart();
    static double UnscaledSinceStart();
    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class Application;

    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    double _sinceStart = 0;
    double _unscaledSinceStart = 0;
    std::int64_t _frameCount = 0;
};

} // namespace Orvak::Engine
