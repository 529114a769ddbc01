#pragma once

#include <string_view>

/// Lets any code control the music: the scene's own track, and the background music that plays wherever there is none.
namespace Orvak::Tessarin::MusicPlayer {

enum class EVolumeLevel { Decreased, Normal, Increased };

/// Loops a track for the rest of the scene. Does nothing in a scene without a music system.
void StartMusic(std::string_view clipName);
void PauseMusic();
void ResumeMusic();
/// Saves the switch, and mutes the music without stopping it.
void SetMusicEnabled(bool enabled);
void SetMusicVolume(EVolumeLevel level);

} // namespace Orvak::Tessarin::MusicPlayer
