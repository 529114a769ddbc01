#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace Orvak::Sounds {

constexpr int SampleRate = 32000;

/// Mono audio, with full scale at 1. Times are in seconds.
class Clip final {
public:
    /// Calls `signal` once for each sample, in order, with its time. The last few milliseconds fade out, so that a
    /// signal that is cut short does not click.
    static Clip Render(double duration, const std::function<double(double)>& signal);

    /// Mixes `other` in from `start` on; the clip grows to hold it.
    Clip& Add(const Clip& other, double start = 0, double gain = 1);

    /// Puts the clip in a small, soft room. `wet` is the level of the reflections.
    Clip& Reverberate(double wet);

    /// Folds whatever rings on after `duration` over the beginning, which makes the clip repeat without a seam.
    Clip& Loop(double duration);

    /// Drops the inaudible end.
    Clip& Trim();

    /// Scales the clip so that its loudest stretch of `window` seconds has an RMS level of `decibels`, then rounds off
    /// any peak that comes near full scale.
    Clip& Level(double decibels, double window);

    /// Writes a 16-bit WAV file; throws if it cannot.
    void Save(const std::filesystem::path& file) const;

private:
    std::vector<double> _samples;
};

} // namespace Orvak::Sounds
