#pragma once

#include "Base/Dynamic.h"

namespace Orvak::Sandbox {

class Backend;

/// Where the esports database holds the player's cubes, bolts, spins and level.
std::string EsportsBankPath(const std::string& userId);

/// What the player wears, as a record of "body", "screen" and "colorPalette"; null before the first avatar.
Dynamic CurrentAvatarOf(const Backend& backend, const std::string& userId);

} // namespace Orvak::Sandbox
