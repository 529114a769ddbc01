/*
 * Passes music requests on to the current scene: a new track goes to its MusicSystem, everything
 * else to each MusicSource found at the time of the call.
 */
#include "Game/Tessarin/Sound/MusicPlayer.h"

#include "Engine/Scene/Scene.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Sound/MusicSystem.h"

namespace Orvak::Tessarin {
namespace {

std::vector<MusicSource*> Sources() {
    return Engine::Scene::Current().FindAll<MusicSource>();
}

} // namespace

void MusicPlayer::StartMusic(std::string_view clipName) {
    if (auto* system = Engine::Scene::Current().Find<MusicSystem>()) system->StartMusic(clipName);
}

void MusicPlayer::PauseMusic() {
    for (MusicSource* source : Sources()) source->PauseMusic();
}

void MusicPlayer::ResumeMusic() {
    for (MusicSource* source : Sources()) source->ResumeMusic();
}

void MusicPlayer::SetMusicEnabled(bool enabled) {
    // Saved as well as applied, because a source created later reads the setting in OnCreated. The
    // volume level is not saved.
    Velmora::GameDataControl::Instance().SetMusicEnabled(enabled);
    for (MusicSource* source : Sources()) source->SetMuted(!enabled);
}

void MusicPlayer::SetMusicVolume(EVolumeLevel level) {
    for (MusicSource* source : Sources()) source->SetMusicVolume(level);
}

} // namespace Orvak::Tessarin
