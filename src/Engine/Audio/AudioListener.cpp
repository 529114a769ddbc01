/*
 * Passes the master volume to and from the run's mixer, which clamps and holds it, so nothing is
 * stored here.
 */
#include "Engine/Audio/AudioListener.h"

#include "Base/Runtime.h"
#include "Engine/Audio/Mixer.h"

namespace Orvak::Engine {

float AudioListener::Volume() {
    return Runtime::Current().Singleton<Mixer>().MasterVolume();
}

void AudioListener::SetVolume(float volume) {
    Runtime::Current().Singleton<Mixer>().SetMasterVolume(volume);
}

} // namespace Orvak::Engine
