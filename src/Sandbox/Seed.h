#pragma once

#include "Base/Dynamic.h"

#include <string>

namespace Orvak::Sandbox {

/// The contents of "Data/Sandbox/<name>.json", read once a run. Treat it as read-only: `Clone` before changing it.
const Dynamic& Seed(const std::string& name);

/// The first record of a seed that is a list whose `member` has this value; null if there is none.
Dynamic SeedEntry(const std::string& name, std::string_view member, const Dynamic& value);

/// The PNG bytes of "<name>.png", drawn from "Images/Sandbox/<name>.svg"; nothing if there is no such picture.
std::optional<std::string> SeedPicture(const std::string& fileName);

/// A copy of `base` in which the members of `changes` replace those of the same path.
Dynamic Overlaid(const Dynamic& base, const Dynamic& changes);

} // namespace Orvak::Sandbox
