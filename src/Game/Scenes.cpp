#include "Game/Scenes.h"

namespace Orvak::Velmora {

void RegisterScenes() {}

} // namespace Orvak::Velmora
