#pragma once

#include "Game/Tessarin/Levels/LevelInfo.h"

#include <filesystem>

namespace Orvak::Levels {

/// The game's levels as the source tree holds them, read and written without a run of the game.
class LevelFiles final {
public:
    /// The assets beside the program, which are those of the source tree.
    LevelFiles();
    explicit LevelFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    [[nodiscard]] std::filesystem::path PathOf(int number) const;
    [[nodiscard]] bool Exists(int number) const;
    /// Throws `LevelFormatError` for a malformed file.
    [[nodiscard]] Tessarin::LevelInfo Load(int number) const;
    /// Levels 1, 2 and so on, up to the first that is missing.
    [[nodiscard]] std::vector<Tessarin::LevelInfo> LoadAll() const;

    /// Writes a level made by the author, under a line that says how it was made.
    void Write(const Tessarin::LevelInfo& level, std::string_view origin) const;
    /// Changes only the bubbles and stars of a level drawn by hand, keeping the rest of its text.
    void WriteTuning(const Tessarin::LevelInfo& level) const;

    /// The patterns that the author draws on, in the source tree.
    [[nodiscard]] std::filesystem::path PatternsPath() const;

private:
    std::filesystem::path _folder;
};

} // namespace Orvak::Levels
