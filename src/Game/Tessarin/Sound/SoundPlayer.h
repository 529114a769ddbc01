#pragma once

#include "Base/Event.h"

#include <string_view>

/// Lets any code play a sound by name.
namespace Orvak::Tessarin::SoundPlayer {

/// Silent in a scene without a sound system.
void PlaySoundFx(std::string_view name);

/// Saves the switch. Sounds that are already playing finish.
void SetSoundEnabled(bool enabled);

/// Raised with the name of every sound asked for. The scene's sound system listens to it.
Event<std::string_view>& Requested();

} // namespace Orvak::Tessarin::SoundPlayer
