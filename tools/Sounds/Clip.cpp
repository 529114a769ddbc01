/*
 * Builds mono clips from signal functions and reshapes them in place. Render makes the samples;
 * the other steps change the clip and return it, so calls chain and their order decides the
 * result. Samples may pass full scale while clips are mixed. Level brings them back into range
 * through SoftLimit, and Save relies on that, since it converts to 16 bits without clamping.
 */
#include "Clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace Orvak::Sounds {
namespace {

using Samples = std::vector<double>;

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

// At 32000 samples a second the fade covers 256 samples: the last is multiplied by 0, the one 255
// places before it by 255/256. A shorter clip fades over its whole length, and an empty one is
// left alone.
void FadeOut(Samples& samples) {
    const std::size_t length = std::min(samples.size(), ToSamples(0.008));
    for (std::size_t i = 0; i < length; ++i)
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(length);
}

/// Adds to `room` a train of echoes, each duller and quieter than the one before.
void AddEchoes(const Samples& dry, std::size_t delay, Samples& room) {
    // A ring buffer: each slot is read before it is overwritten, so what comes out went in `delay`
    // samples earlier, about 30 ms for 947.
    Samples line(delay);
    double dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        double& slot = line[i % delay];
        room[i] += slot;
        // A one-pole low-pass filter inside the feedback loop, so every pass loses more treble.
        // The factor 0.74 must stay below 1, or the echoes would never die away.
        dulled += 0.55 * (slot - dulled);
        slot = dry[i] + 0.74 * dulled;
    }
}

/// An all-pass filter: it smears the echoes without colouring them.
void Diffuse(Samples& samples, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double delayed = line[i % delay];
        // The slot is rewritten before the output is formed, because the output subtracts half of
        // the new value, not of the delayed one.
        line[i % delay] = samples[i] + 0.5 * delayed;
        samples[i] = delayed - 0.5 * line[i % delay];
    }
}

// Slides the window along by adding the newest square and subtracting the one that leaves. A clip
// shorter than the window is still divided by the whole window, so it counts as quieter.
double LoudestRms(const Samples& samples, std::size_t window) {
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, energy);
    }
    return std::sqrt(loudest / static_cast<double>(window));
}

// Leaves samples up to 0.55 untouched and bends the rest towards a ceiling of 0.85; 1.0 becomes
// about 0.82. The curve leaves the knee with slope 1, so there is no kink to hear.
double SoftLimit(double sample) {
    constexpr double Knee = 0.55;
    constexpr double Headroom = 0.3;
    const double excess = std::abs(sample) - Knee;
    return excess <= 0 ? sample : std::copysign(Knee + Headroom * std::tanh(excess / Headroom), sample);
}

template <class Integer>
void WriteLittleEndian(std::ostream& out, Integer value) {
    // The integer type sets how many bytes are written, which is why the header fields name
    // theirs.
    for (std::size_t i = 0; i < sizeof value; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

} // namespace

Clip Clip::Render(double duration, const std::function<double(double)>& signal) {
    Clip clip;
    for (std::size_t i = 0; i < ToSamples(duration); ++i)
        clip._samples.push_back(signal(static_cast<double>(i) / SampleRate));
    FadeOut(clip._samples);
    return clip;
}

Clip& Clip::Add(const Clip& other, double start, double gain) {
    const std::size_t offset = ToSamples(start);
    // Taking the maximum keeps a short addition from cutting off a longer clip. New samples are
    // zero, ready to be added to.
    _samples.resize(std::max(_samples.size(), offset + other._samples.size()));
    for (std::size_t i = 0; i < other._samples.size(); ++i) _samples[offset + i] += gain * other._samples[i];
    return *this;
}

Clip& Clip::Reverberate(double wet) {
    // The silent tail comes first, because the echoes can only ring as far as the buffer reaches.
    _samples.resize(_samples.size() + ToSamples(1.5));
    Samples room(_samples.size());
    // The delays are primes, so that their echoes seldom coincide.
    for (const std::size_t delay : {947, 1123, 1289, 1433}) AddEchoes(_samples, delay, room);
    for (const std::size_t delay : {163, 401}) Diffuse(room, delay);
    // Dividing by 4 averages the four echo trains.
    for (std::size_t i = 0; i < room.size(); ++i) _samples[i] += wet * room[i] / 4;
    return *this;
}

Clip& Clip::Loop(double duration) {
    const std::size_t length = ToSamples(duration);
    // With a length of 3 samples, samples 3 and 6 both land on sample 0. A clip shorter than the
    // loop is padded with silence by the resize.
    for (std::size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
    _samples.resize(length);
    return *this;
}

Clip& Clip::Trim() {
    while (!_samples.empty() && std::abs(_samples.back()) < 0.001) _samples.pop_back();
    // The cut can leave a last sample of 0.001 or more, so the new end needs its own fade.
    FadeOut(_samples);
    return *this;
}

Clip& Clip::Level(double decibels, double window) {
    // For -21 decibels the target RMS is about 0.089. The limiter runs after the gain is set, so a
    // clip with strong peaks ends slightly below its target.
    const double gain = std::pow(10, decibels / 20) / LoudestRms(_samples, ToSamples(window));
    for (double& sample : _samples) sample = SoftLimit(sample * gain);
    return *this;
}

void Clip::Save(const std::filesystem::path& file) const {
    const auto dataSize = static_cast<std::uint32_t>(2 * _samples.size());
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header, then the samples.
    WriteLittleEndian<std::uint32_t>(out, 36 + dataSize);
    out << "WAVEfmt ";
    WriteLittleEndian<std::uint32_t>(out, 16); // size of the format record
    WriteLittleEndian<std::uint16_t>(out, 1);  // PCM
    WriteLittleEndian<std::uint16_t>(out, 1);  // channels
    WriteLittleEndian<std::uint32_t>(out, SampleRate);
    WriteLittleEndian<std::uint32_t>(out, 2 * SampleRate); // bytes a second
    WriteLittleEndian<std::uint16_t>(out, 2);              // bytes a sample
    WriteLittleEndian<std::uint16_t>(out, 16);             // bits a sample
    out << "data";
    WriteLittleEndian(out, dataSize);
    for (const double sample : _samples) WriteLittleEndian(out, static_cast<std::int16_t>(std::lround(sample * 32767)));
    // A failed open or write leaves the stream in a failed state, so this one check after the
    // flush covers them all.
    if (!out.flush()) throw std::runtime_error("Cannot write " + file.string());
}

} // namespace Orvak::Sounds
