/*
 * Synthesises every instrument and noise by handing Clip::Render a function from time to sample.
 * Most instruments are sums of fading sine waves made by Additive, while Ocarina shapes its own
 * tone. Chirp and Hiss follow a Sweep through FrequencyAt and LevelAt, and carry phase or filter
 * state from one sample to the next, so they depend on Render calling them once per sample, in
 * order.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Orvak::Sounds {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

struct Partial {
    double ratio; ///< Of the note's pitch.
    double level;
    double decay; ///< Seconds to fall to 1/e.
};

// Both times are in seconds and are divided by, so they must be above zero.
struct Envelope {
    double attack;
    double release;
};

Clip Additive(double pitch, double length, Envelope envelope, std::initializer_list<Partial> partials) {
    // The release comes on top of the held length, so a note rings on into the next one.
    return Clip::Render(length + envelope.release, [&](double time) {
        double sum = 0;
        for (const Partial& partial : partials) {
            const double frequency = pitch * partial.ratio;
            // A partial at or above half the sample rate would fold back as a false lower tone.
            // The top partial of Bell at G7, about 16934 Hz, is dropped here.
            if (frequency >= SampleRate / 2.0) continue;
            sum += partial.level * std::exp(-time / partial.decay) * std::sin(Turn * frequency * time);
        }
        // Stays at 1 while the note is held, then falls to 0. It is squared below: halfway through
        // the release the level is a quarter.
        const double release = 1 - std::max(0.0, time - length) / envelope.release;
        return sum * std::min(1.0, time / envelope.attack) * release * release;
    });
}

double FrequencyAt(const Sweep& sweep, double time) {
    // Moves by equal musical intervals in equal times: from 200 to 800 Hz it passes 400 halfway.
    // Both ends must be positive.
    return sweep.from * std::pow(sweep.to / sweep.from, time / sweep.length);
}

double LevelAt(const Sweep& sweep, double time) {
    // The rise ends at 1, where the fall begins, so the level never jumps. The attack must be
    // shorter than the sweep.
    if (time < sweep.attack) return std::pow(std::sin(Turn / 4 * time / sweep.attack), 2);
    return std::pow((sweep.length - time) / (sweep.length - sweep.attack), 2);
}

/// White noise from a fixed sequence, so that every run writes the same files.
double NextNoise(std::uint32_t& state) {
    // The unsigned product wraps at 32 bits, which the generator relies on; the division then maps
    // the state to the range from -1 up to, but not including, 1.
    state = state * 1664525 + 1013904223;
    return state / 2147483648.0 - 1;
}

} // namespace

Clip Bass(double pitch, double length) {
    // The overtones carry the line on a phone's speaker, which cannot play the fundamental.
    return Additive(
        pitch, length * 0.85, {0.008, 0.06}, {{1, 1, 0.9}, {2, 0.55, 0.45}, {3, 0.28, 0.25}, {4, 0.1, 0.15}});
}

Clip Bell(double pitch, double length) {
    // The ratios 2.76 and 5.4 are not whole numbers, which gives the metallic ring; higher
    // partials die sooner, so the tone mellows.
    return Additive(pitch, length, {0.002, 0.6}, {{1, 1, 0.35}, {2, 0.2, 0.2}, {2.76, 0.16, 0.1}, {5.4, 0.05, 0.04}});
}

Clip Guitar(double pitch, double length) {
    return Additive(pitch, length, {0.003, 0.25},
        {{1, 1, 0.6}, {2, 0.5, 0.35}, {3, 0.3, 0.2}, {4, 0.14, 0.13}, {5, 0.09, 0.08}, {7, 0.05, 0.04}});
}

Clip Marimba(double pitch, double length) {
    return Additive(pitch, length, {0.002, 0.25}, {{1, 1, 0.2}, {4, 0.25, 0.04}, {9.2, 0.05, 0.012}});
}

Clip Ocarina(double pitch, double length) {
    constexpr double Release = 0.09;
    // The fade is centred on the end of the note: the level is 1 at 45 ms before it, one half at
    // the end and 0 at 45 ms after, so joined notes cross over.
    return Clip::Render(length + Release / 2, [=](double time) {
        // Shifts the phase in proportion to the pitch, so every note wavers by the same share,
        // about 0.5%, once the vibrato has grown in over half a second.
        const double vibrato = 0.0009 * pitch * std::min(1.0, time / 0.5) * std::sin(Turn * 5.2 * time);
        const double phase = Turn * pitch * time + vibrato;
        const double level = std::min({1.0, time / 0.035, (length + Release / 2 - time) / Release});
        return level * std::exp(-time / 2) *
               (std::sin(phase) + 0.16 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase));
    });
}

Clip Organ(double pitch, double length) {
    return Additive(pitch, length * 0.5, {0.004, 0.05},
        {{1, 1, 0.2}, {2, 0.6, 0.12}, {3, 0.4, 0.08}, {4, 0.2, 0.06}, {6, 0.1, 0.04}});
}

Clip SteelPan(double pitch, double length) {
    // The partials at 2 and 2.008 drift in and out of step, which makes the note shimmer: about
    // four times a second at C5.
    return Additive(pitch, length, {0.006, 0.35},
        {{1, 1, 0.42}, {2, 0.45, 0.3}, {2.008, 0.22, 0.34}, {3.01, 0.18, 0.14}, {4.03, 0.07, 0.07}});
}

Clip Chirp(const Sweep& sweep, double wobble) {
    double phase = 0;
    return Clip::Render(sweep.length, [&](double time) {
        // Sums the phase step by step, since multiplying a moving frequency by the time would give
        // the wrong pitch.
        phase += Turn * FrequencyAt(sweep, time) * (1 + wobble * std::sin(Turn * 21 * time)) / SampleRate;
        return LevelAt(sweep, time) * std::sin(phase);
    });
}

Clip Hiss(const Sweep& sweep, double resonance) {
    // Seeding from the starting frequency gives layers that start at different frequencies
    // different noise.
    auto noise = static_cast<std::uint32_t>(sweep.from);
    double bandState = 0;
    double lowState = 0;
    // A state-variable filter with trapezoidal integrators, which stays stable while its frequency moves.
    return Clip::Render(sweep.length, [&](double time) {
        // The tangent corrects the filter's tuning for the sample rate; the sweep must stay below
        // half of that rate.
        const double step = std::tan(Turn / 2 * FrequencyAt(sweep, time) / SampleRate);
        // Solves for the band output from both old states, so it must come before either is
        // updated.
        const double band = (bandState + step * (NextNoise(noise) - lowState)) / (1 + step * (step + 1 / resonance));
        bandState = 2 * band - bandState;
        lowState += 2 * step * band;
        // A wider band passes more of the noise; the divisor keeps the level the same.
        return LevelAt(sweep, time) * band / std::sqrt(step * resonance);
    });
}

} // namespace Orvak::Sounds
