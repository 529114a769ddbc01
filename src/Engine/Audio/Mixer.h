#pragma once

#include "Base/Event.h"

#include <SDL_mixer.h>
#include <array>
#include <map>
#include <string>

namespace Orvak::Engine {

struct SoundData {
    std::string name;
    float length = 0;
    Mix_Chunk* chunk = nullptr; ///< Owned by the mixer; null without a device.
};

/// The run's audio device and its loaded sounds. The device stays closed on a stepped clock, where sound makes no
/// sense.
class Mixer final {
public:
    /// Names one playing of a sound. Zero names none, and calls for one that has ended do nothing.
    using Voice = int;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    std::shared_ptr<SoundData> Load(std::string_view path);

    Voice Play(const SoundData& sound, float volume, bool looping);
    void SetVolume(Voice voice, float volume);
    void SetPaused(Voice voice, bool paused);
    void Stop(Voice voice);

    [[nodiscard]] float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);

private:
    void ApplyMasterVolume() const;
    [[nodiscard]] std::shared_ptr<SoundData> Decode(std::string_view path, std::string_view bytes) const;
    [[nodiscard]] std::optional<int> ChannelOf(Voice voice) const;

    std::map<std::string, std::shared_ptr<SoundData>, std::less<>> _sounds;
    std::array<Voice, 32> _channels{};
    Voice _lastVoice = 0;
    Connection _silenceInBackground;
    float _masterVolume = 1;
    bool _inBackground = false;
    bool _open = false;
};

} // namespace Orvak::Engine
