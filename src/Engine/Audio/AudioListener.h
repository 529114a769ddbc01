#pragma once

/// The volume of everything that sounds, from 0 to 1. A run starts at 1.
namespace Orvak::Engine::AudioListener {

float Volume();
void SetVolume(float volume);

} // namespace Orvak::Engine::AudioListener
