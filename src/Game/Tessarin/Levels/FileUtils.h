#pragma once

#include "Game/Tessarin/Levels/LevelInfo.h"

#include <optional>

namespace Orvak::Tessarin::FileUtils {

/// "Levels/12" for level 12.
std::string LevelPath(int levelNum);

/// A fresh record, or none if the game has no such level. Throws `LevelFormatError` for a malformed file.
std::optional<LevelInfo> LoadLevel(int levelNum);

/// The board of the file at `path`, such as "Levels/Relax/3", or none if there is no such file.
std::optional<std::vector<LevelRow>> LoadBoard(std::string_view path);

/// Whether a level is packaged at `path`.
bool FileExists(std::string_view path);

} // namespace Orvak::Tessarin::FileUtils
