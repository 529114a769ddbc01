/*
 * Finds packaged levels and boards by resource path and has `LevelText` parse them; a path without
 * a resource gives none, while a malformed text throws.
 */
#include "Game/Tessarin/Levels/FileUtils.h"

#include "Engine/Resources/Resources.h"
#include "Game/Tessarin/Levels/LevelText.h"

#include <fmt/format.h>

namespace Orvak::Tessarin {
namespace {

std::string FileName(std::string_view path) {
    // Resource paths carry no extension; the suffix is only for the file name in parse errors.
    return fmt::format("{}.txt", path);
}

} // namespace

std::string FileUtils::LevelPath(int levelNum) {
    return fmt::format("Levels/{}", levelNum);
}

std::optional<LevelInfo> FileUtils::LoadLevel(int levelNum) {
    const std::string path = LevelPath(levelNum);
    if (!FileExists(path)) return std::nullopt;
    LevelInfo level = LevelText::Parse(Engine::Resources::Load(path).value(), FileName(path));
    // The parser leaves 0 here, which would mark this as a relax level.
    level.Number = levelNum;
    return level;
}

std::optional<std::vector<LevelRow>> FileUtils::LoadBoard(std::string_view path) {
    if (!FileExists(path)) return std::nullopt;
    return LevelText::ParseBoard(Engine::Resources::Load(path).value(), FileName(path));
}

bool FileUtils::FileExists(std::string_view path) {
    return Engine::Resources::Exists(path);
}

} // namespace Orvak::Tessarin
