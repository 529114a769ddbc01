#pragma once

#include "Game/Tessarin/Levels/LevelInfo.h"

#include <optional>

namespace Orvak::Tessarin {

/// Reads the symbol of one slot of a level file, such as "R", "3*" or "."; docs/levels.md lists them.
std::optional<TileInfo> ParseTile(std::string_view symbol);

std::string SymbolOf(const TileInfo& tile);

} // namespace Orvak::Tessarin
