/*
 * Forwards sound names through one event that the current runtime keeps as a singleton, so callers
 * need no reference to whatever plays them, while the on/off switch goes straight to the saved
 * data.
 */
#include "Game/Tessarin/Sound/SoundPlayer.h"

#include "Base/Runtime.h"
#include "Game/Save/GameDataControl.h"

namespace Orvak::Tessarin {
namespace {

struct SoundRequests {
    Event<std::string_view> event;
};

} // namespace

void SoundPlayer::PlaySoundFx(std::string_view name) {
    Requested()(name);
}

void SoundPlayer::SetSoundEnabled(bool enabled) {
    Velmora::GameDataControl::Instance().SetSoundEnabled(enabled);
}

Event<std::string_view>& SoundPlayer::Requested() {
    return Runtime::Current().Singleton<SoundRequests>().event;
}

} // namespace Orvak::Tessarin
