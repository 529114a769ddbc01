#pragma once

#include "Base/Time.h"
#include "Engine/Audio/AudioClip.h"

namespace Orvak::Engine {

/// Plays one clip at a time, and stops when it is destroyed; make it a member of the component that sounds.
/// Without an audio device, and on a stepped clock, it behaves the same but is silent.
class AudioSource final {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    [[nodiscard]] const AudioClip& Clip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(AudioClip clip);

    /// Goes on if paused, and otherwise starts from the beginning.
    void Play();
    void Play(AudioClip clip);
    void Pause();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

    /// Applies from the next start.
    void SetLooping(bool looping) { _looping = looping; }

    /// From 0 to 1.
    void SetVolume(float volume);
    [[nodiscard]] float Volume() const { return _volume; }

    /// A muted source plays on, unheard.
    void SetMuted(bool muted);
    [[nodiscard]] bool IsMuted() const { return _muted; }

private:
    enum class State { Stopped, Playing, Paused };

    [[nodiscard]] float Loudness() const { return _muted ? 0 : _volume; }

    AudioClip _clip;
    State _state = State::Stopped;
    TimeSpan _startedAt{};
    TimeSpan _pausedAt{};
    int _voice = 0;
    float _volume = 1;
    bool _looping = false;
    bool _muted = false;
};

} // namespace Orvak::Engine
