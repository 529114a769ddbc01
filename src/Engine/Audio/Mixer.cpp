/*
 * Decodes packaged WAV files, caches them by path and plays them on the channels of SDL_mixer.
 * Each start takes a free channel and gives it a new voice number, and later calls find the
 * channel by that number. Without an open device sounds still load with their name and length, but
 * have no chunk, so `Play` returns 0.
 */
#include "Engine/Audio/Mixer.h"

#include "Base/Rounding.h"
#include "Base/Runtime.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Application.h"

#include <SDL.h>
#include <algorithm>

namespace Orvak::Engine {
namespace {

bool OpenDevice() {
    constexpr int SamplesPerSecond = 44100;
    constexpr int BufferSamples = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(SamplesPerSecond, AUDIO_S16SYS, 2, BufferSamples) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

SDL_RWops* Stream(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

std::optional<float> LengthOf(std::string_view wav) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(Stream(wav), SDL_TRUE, &format, &samples, &size)) return std::nullopt;
    SDL_FreeWAV(samples);
    // The size of the decoded samples over their rate gives the seconds: 44100 Hz, 2 channels and
    // 16 bits make 176400 bytes a second, so 88200 bytes last 0.5 s.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
}

} // namespace

Mixer::Mixer() {
    if (Runtime::Current().Options().startTime) return;
    _open = OpenDevice();
    if (_open) {
        Mix_AllocateChannels(static_cast<int>(_channels.size()));
    } else {
        Log::Info("There is no audio device, so the game is silent.");
    }
}

Mixer::~Mixer() {
    if (!_open) return;
    for (const auto& [path, sound] : _sounds) {
        // Clips may share this data beyond the mixer's life, so the pointer is cleared as well.
        // Chunks must go before the device is closed.
        if (sound) Mix_FreeChunk(std::exchange(sound->chunk, nullptr));
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundData> Mixer::Load(std::string_view path) {
    // Failures are stored as null too, so a missing or broken file is tried and reported once.
    if (const auto known = _sounds.find(path); known != _sounds.end()) return known->second;
    const auto bytes = Resources::Load(path);
    return _sounds[std::string(path)] = bytes ? Decode(path, *bytes) : nullptr;
}

std::shared_ptr<SoundData> Mixer::Decode(std::string_view path, std::string_view bytes) const {
    const auto length = LengthOf(bytes);
    if (!length) {
        Log::Error("The sound {} cannot be read: {}", path, SDL_GetError());
        return nullptr;
    }
    // The name is what follows the last slash: "Sounds/Shoot" gives "Shoot". Without a slash,
    // `npos + 1` wraps to 0 and the whole path is the name.
    return std::make_shared<SoundData>(SoundData{std::string(path.substr(path.rfind('/') + 1)), *length,
        _open ? Mix_LoadWAV_RW(Stream(bytes), SDL_TRUE) : nullptr});
}

Mixer::Voice Mixer::Play(const SoundData& sound, float volume, bool looping) {
    // -1 asks for a free channel of any group; if all are busy the new sound is dropped and none
    // is cut off.
    const int channel = sound.chunk ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return 0;
    // Connects at the first sound that gets a channel, and tries again at the next one if there is
    // no application yet.
    if (!_silenceInBackground.IsConnected() && Application::Exists()) {
        _silenceInBackground = Application::Current().PauseChanged.Connect([this](bool paused) {
            _inBackground = paused;
            ApplyMasterVolume();
        });
    }
    // Overwrites the voice that had the channel before, so calls for that one no longer find it
    // and cannot disturb this sound.
    _channels[channel] = ++_lastVoice;
    // A channel keeps the volume of its last sound, so it is set before the first sample plays.
    SetVolume(_lastVoice, volume);
    Mix_PlayChannel(channel, sound.chunk, looping ? -1 : 0);
    return _lastVoice;
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, RoundToInt(volume * MIX_MAX_VOLUME));
}

void Mixer::SetPaused(Voice voice, bool paused) {
    if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void Mixer::Stop(Voice voice) {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

void Mixer::SetMasterVolume(float volume) {
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyMasterVolume();
}

void Mixer::ApplyMasterVolume() const {
    if (_open) Mix_MasterVolume(_inBackground ? 0 : RoundToInt(_masterVolume * MIX_MAX_VOLUME));
}

std::optional<int> Mixer::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(_channels, voice);
    // Channels that were never used hold 0, so searching for voice 0 would find one of them.
    if (voice == 0 || found == _channels.end()) return std::nullopt;
    return static_cast<int>(found - _channels.begin());
}

} // namespace Orvak::Engine
