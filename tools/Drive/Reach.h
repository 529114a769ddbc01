#pragma once

#include "Base/Geometry.h"

namespace Orvak::Drive {

class Driver;
struct Target;

/// Where to put a finger on the target. Like a player, it scrolls the target into sight and gives it a few seconds to
/// appear, come to rest and be ready. Throws if it is still missing or covered then.
Vec2 Reach(Driver& driver, const Target& target);

} // namespace Orvak::Drive
