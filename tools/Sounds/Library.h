#pragma once

#include "Clip.h"

#include <map>
#include <string>

namespace Orvak::Sounds {

/// Finished clips by the name that the game plays them by.
using Library = std::map<std::string, Clip>;

/// The effects and jingles, all equally loud.
Library Effects();

/// The looping tracks.
Library Music();

} // namespace Orvak::Sounds
