#pragma once

#include "Game/Tessarin/Levels/LevelInfo.h"

#include <stdexcept>

namespace Orvak::Tessarin {

/// Its message reads "Levels/12.txt:7: what is wrong".
class LevelFormatError final : public std::runtime_error {
public:
    LevelFormatError(std::string_view file, int line, std::string_view problem);
};

/// The text form of levels, which docs/levels.md describes. `file` only names the text in errors.
namespace LevelText {

/// Leaves `Number` at 0: a level's number is the name of its file.
LevelInfo Parse(std::string_view text, std::string_view file);

/// Reads a text that needs no field but the board, such as a relax chunk.
std::vector<LevelRow> ParseBoard(std::string_view text, std::string_view file);

std::string Write(const LevelInfo& level);
std::string WriteBoard(const std::vector<LevelRow>& rows);

} // namespace LevelText

} // namespace Orvak::Tessarin
