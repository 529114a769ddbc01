#pragma once

namespace Orvak::Velmora {

/// Makes the game's scenes known to the engine and loads the first.
void RegisterScenes();

} // namespace Orvak::Velmora
