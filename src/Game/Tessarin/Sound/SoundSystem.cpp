/*
 * Turns requested names into clips and plays each on a pooled object. The system connects to the
 * request event when created and checks the saved switch for each request; a timer then sends the
 * player back to the pool.
 */
#include "Game/Tessarin/Sound/SoundSystem.h"

#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"

namespace Orvak::Tessarin {
namespace {

constexpr float SecondsKeptAfterClip = 0.1f;

} // namespace

Engine::AudioClip ClipNamed(std::string_view name) {
    return Engine::AudioClip::Load("Sounds/" + std::string(name));
}

void SoundSystem::OnCreated() {
    _soundFxPool = &ObjectPool::Create(Owner(), "SoundFx", [](Engine::Object& player) { player.Add<SoundFx>(); });
    _requests = SoundPlayer::Requested().Connect([this](std::string_view name) { PlaySoundFx(name); });
}

void SoundSystem::PlaySoundFx(std::string_view name) {
    if (!Velmora::GameDataControl::Instance().SoundEnabled()) return;
    // The clip is tested before a player is taken, because only `SoundFx::Play` starts the timer
    // that returns it.
    if (const Engine::AudioClip clip = ClipNamed(name)) _soundFxPool->Get<SoundFx>().Play(clip);
}

void SoundFx::Play(const Engine::AudioClip& clip) {
    _audioSource.Play(clip);
    After(clip.Length() + SecondsKeptAfterClip, [this] { ReturnToPool(Owner()); });
}

} // namespace Orvak::Tessarin
