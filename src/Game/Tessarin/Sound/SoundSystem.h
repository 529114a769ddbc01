#pragma once

#include "Base/Event.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Component.h"

namespace Orvak::Tessarin {

class ObjectPool;

/// The packaged clip of that name, a sound effect or a piece of music.
Engine::AudioClip ClipNamed(std::string_view name);

/// Plays the scene's sound effects, each on a pooled player of its own so that they can overlap.
class SoundSystem final : public Engine::Component {
public:
    /// Does nothing while sound is switched off.
    void PlaySoundFx(std::string_view name);

private:
    void OnCreated() override;

    ObjectPool* _soundFxPool = nullptr;
    Connection _requests;
};

/// Plays one clip and then goes back to its pool.
class SoundFx final : public Engine::Component {
public:
    void Play(const Engine::AudioClip& clip);

private:
    Engine::AudioSource _audioSource;
};

} // namespace Orvak::Tessarin
