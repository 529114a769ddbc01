#pragma once

#include "Engine/Ui/Node.h"

namespace Orvak::Tessarin {
class BaseScreen;
}

namespace Orvak::Velmora {

class HomeScreen;

/// A tab at the left edge of a screen that opens its tools. In a release build these are empty nodes.
namespace DebugTools {

/// The currency editor, the mediation's debugger, and relax mode without its lock.
Ui::Node ForHome(HomeScreen& screen);
/// Any level, the progress, and the creatures' chances.
Ui::Node ForMap(Tessarin::BaseScreen& screen);

} // namespace DebugTools

/// Percentages that the level tool keeps on the device.
namespace DebugPrefs {

inline constexpr std::string_view FireflySuperAimSpawnChanceKey = "fireflySuperAimSpawnChance";
inline constexpr std::string_view FireflyPowerUpSpawnChanceKey = "fireflyPowerUpSpawnChance";
inline constexpr std::string_view CrabSpawnChanceKey = "crabSpawnChance";

std::optional<int> Get(std::string_view key);
/// Nothing leaves the key as it is.
void Set(std::string_view key, std::optional<int> value);

} // namespace DebugPrefs
} // namespace Orvak::Velmora
