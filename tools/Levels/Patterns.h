#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Orvak::Levels {

/// One slot of a hand-drawn pattern.
struct PatternSlot {
    enum class Kind : std::uint8_t { Empty, Color, Sticky };

    Kind kind = Kind::Empty;
    /// Which of the pattern's colours, from 0. Neighbouring roles are drawn to be told apart.
    int role = 0;
    /// Marked with `x`: the level's element may take this place.
    bool isSpot = false;
};

/// A block of rows drawn by hand, of 10 and 9 slots, that the author stacks into boards. It starts with a row of 10
/// and has an even number of rows, so that any stack keeps the rows' alternation.
struct Pattern {
    std::string name;
    std::vector<std::vector<PatternSlot>> rows;

    /// Whether its top row is full: such a pattern can begin a board.
    [[nodiscard]] bool CanTop() const;
};

/// Reads patterns in the form of tools/Levels/Patterns.txt. Throws `LevelFormatError` naming the file and line.
std::vector<Pattern> ParsePatterns(std::string_view text, std::string_view file);
std::vector<Pattern> LoadPatterns(const std::filesystem::path& path);

} // namespace Orvak::Levels
