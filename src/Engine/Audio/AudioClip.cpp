/*
 * Fetches a sound's shared data from the run's mixer, which loads it once per path; a null clip
 * has an empty name and no length.
 */
#include "Engine/Audio/AudioClip.h"

#include "Base/Runtime.h"
#include "Engine/Audio/Mixer.h"

namespace Orvak::Engine {

AudioClip AudioClip::Load(std::string_view path) {
    AudioClip clip;
    clip._data = Runtime::Current().Singleton<Mixer>().Load(path);
    return clip;
}

std::string AudioClip::Name() const {
    return _data ? _data->name : std::string();
}

float AudioClip::Length() const {
    return _data ? _data->length : 0;
}

} // namespace Orvak::Engine
