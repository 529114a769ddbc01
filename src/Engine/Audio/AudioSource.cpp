/*
 * Keeps a source's state and start time, and has the mixer make it heard through a voice. Whether
 * it plays follows from the clock alone, so a source that got voice 0 still runs its course. Each
 * call looks the mixer up anew and does without it if it is gone.
 */
#include "Engine/Audio/AudioSource.h"

#include "Base/Geometry.h"
#include "Base/Runtime.h"
#include "Engine/Audio/Mixer.h"

namespace Orvak::Engine {
namespace {

/// Null before the first clip is loaded, and for a source that outlives the mixer at the end of a run.
Mixer* FindMixer() {
    return Runtime::Exists() ? Runtime::Current().Find<Mixer>() : nullptr;
}

TimeSpan Now() {
    return Runtime::Current().Elapsed();
}

} // namespace

void AudioSource::SetClip(AudioClip clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    Mixer* mixer = FindMixer();
    if (!_clip || !mixer) return;
    if (_state == State::Paused) {
        // Shifts the start by the length of the pause: started at 10 s, paused at 12 and resumed
        // at 15, it becomes 13, so 2 s count as played.
        _startedAt += Now() - _pausedAt;
        mixer->SetPaused(_voice, false);
    } else {
        Stop();
        _startedAt = Now();
        _voice = mixer->Play(*_clip._data, Loudness(), _looping);
    }
    _state = State::Playing;
}

void AudioSource::Play(AudioClip clip) {
    SetClip(std::move(clip));
    Play();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    _state = State::Paused;
    _pausedAt = Now();
    if (Mixer* mixer = FindMixer()) mixer->SetPaused(_voice, true);
}

void AudioSource::Stop() {
    _state = State::Stopped;
    if (Mixer* mixer = FindMixer()) mixer->Stop(std::exchange(_voice, 0));
}

bool AudioSource::IsPlaying() const {
    // A clip that ran out stays in `State::Playing`; only the elapsed time tells. `Pause` then
    // does nothing, and `Play` starts over.
    return _state == State::Playing && (_looping || Now() - _startedAt < Seconds(_clip.Length()));
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (Mixer* mixer = FindMixer()) mixer->SetVolume(_voice, Loudness());
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    SetVolume(_volume);
}

} // namespace Orvak::Engine
