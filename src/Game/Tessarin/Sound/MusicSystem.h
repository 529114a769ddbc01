#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Component.h"
#include "Game/Tessarin/Sound/MusicPlayer.h"

namespace Orvak::Tessarin {

/// One looping track. It starts at the normal volume, and muted if the player has switched music off.
class MusicSource : public Engine::Component {
public:
    void PauseMusic();
    void ResumeMusic();
    void SetMuted(bool muted) { _audioSource.SetMuted(muted); }
    void SetMusicVolume(MusicPlayer::EVolumeLevel level);

    [[nodiscard]] const Engine::AudioSource& Audio() const { return _audioSource; }

protected:
    void OnCreated() override;
    void Play(std::string_view clipName);
    void Stop() { _audioSource.SetClip({}); }

private:
    Engine::AudioSource _audioSource;
};

/// The music of the home screen and the map. It lives across scenes, and gives way to a scene's own music.
class BackgroundMusic final : public MusicSource {
public:
    void GiveWay() { Stop(); }
    /// Starts the track unless it is playing already.
    void TakeOver();

private:
    void OnCreated() override;
};

/// The music of one scene.
class MusicSystem final : public MusicSource {
public:
    void StartMusic(std::string_view clipName);

private:
    void OnDestroyed() override;

    Engine::Handle<BackgroundMusic> _silenced;
};

} // namespace Orvak::Tessarin
