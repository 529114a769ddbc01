/*
 * Plays looping music through sources that share volume levels and the saved mute setting.
 * BackgroundMusic lives on across scenes; a MusicSystem makes it give way when it starts a track,
 * and hands back to it when destroyed.
 */
#include "Game/Tessarin/Sound/MusicSystem.h"

#include "Engine/Scene/Scene.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Sound/SoundSystem.h"

namespace Orvak::Tessarin {
namespace {

using MusicPlayer::EVolumeLevel;

constexpr float DecreasedVolume = 0.05f;
constexpr float NormalVolume = 0.12f;
constexpr float IncreasedVolume = 0.2f;

} // namespace

void MusicSource::OnCreated() {
    _audioSource.SetLooping(true);
    SetMusicVolume(EVolumeLevel::Normal);
    SetMuted(!Velmora::GameDataControl::Instance().MusicEnabled());
}

void MusicSource::Play(std::string_view clipName) {
    _audioSource.Play(ClipNamed(clipName));
}

void MusicSource::PauseMusic() {
    _audioSource.Pause();
}

void MusicSource::ResumeMusic() {
    // Without a clip there is nothing to resume, and a playing track is left alone.
    if (_audioSource.Clip() && !_audioSource.IsPlaying()) _audioSource.Play();
}

void MusicSource::SetMusicVolume(EVolumeLevel level) {
    switch (level) {
    case EVolumeLevel::Decreased: return _audioSource.SetVolume(DecreasedVolume);
    case EVolumeLevel::Increased: return _audioSource.SetVolume(IncreasedVolume);
    default: return _audioSource.SetVolume(NormalVolume);
    }
}

void BackgroundMusic::OnCreated() {
    // Runs first, so looping, volume and muting are set before TakeOver starts the track.
    MusicSource::OnCreated();
    Owner().KeepAcrossScenes();
    TakeOver();
}

void BackgroundMusic::TakeOver() {
    // A clip that is already set is kept and not started again.
    if (!Audio().Clip()) Play("SeasideStroll");
}

void MusicSystem::StartMusic(std::string_view clipName) {
    _silenced = Engine::Scene::Current().Find<BackgroundMusic>();
    if (_silenced) _silenced->GiveWay();
    Play(clipName);
}

void MusicSystem::OnDestroyed() {
    Stop();
    // Background music returns only if StartMusic had found and silenced it.
    if (_silenced) _silenced->TakeOver();
}

} // namespace Orvak::Tessarin
