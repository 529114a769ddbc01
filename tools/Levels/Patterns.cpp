/*
 * Reads patterns line by line: a `pattern:` line opens a block, and the lines after it add rows
 * until the next header or the end of the text. Rows are checked as they arrive and the row count
 * once a block is complete, so whatever is returned has a first row and keeps the alternation of
 * 10 and 9.
 */
#include "Levels/Patterns.h"

#include "Base/Files.h"
#include "Base/Text.h"
#include "Game/Tessarin/Levels/LevelText.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvak::Levels {
namespace {

using Tessarin::LevelFormatError;
using Kind = PatternSlot::Kind;

constexpr int Columns = 10;
constexpr std::string_view Roles = "123456";

// Returns nothing for an unknown symbol, leaving the error to the caller, which knows the line.
// `3` gives role 2, and `3x` the same role as a spot; `0`, `7` and `3y` are refused.
std::optional<PatternSlot> ParseSlot(std::string_view symbol) {
    if (symbol == ".") return PatternSlot{};
    if (symbol == "g") return PatternSlot{.kind = Kind::Sticky};
    if (symbol.empty() || symbol.size() > 2) return std::nullopt;
    const auto role = Roles.find(symbol[0]);
    if (role == std::string_view::npos || (symbol.size() == 2 && symbol[1] != 'x')) return std::nullopt;
    return PatternSlot{.kind = Kind::Color, .role = static_cast<int>(role), .isSpot = symbol.size() == 2};
}

} // namespace

bool Pattern::CanTop() const {
    // `front` needs at least one row, which `ParsePatterns` ensures for the patterns it returns.
    return std::ranges::all_of(rows.front(), [](const PatternSlot& slot) { return slot.kind != Kind::Empty; });
}

std::vector<Pattern> ParsePatterns(std::string_view text, std::string_view file) {
    std::vector<Pattern> patterns;
    int line = 0;
    int startLine = 0;
    // Checks the block just completed, so it runs at each header and once more at the end, where
    // no header follows. Its error names the line of the block's header.
    const auto finish = [&] {
        if (patterns.empty()) return;
        const Pattern& last = patterns.back();
        if (last.rows.empty() || last.rows.size() % 2 != 0) {
            throw LevelFormatError(file, startLine, fmt::format("\"{}\" needs an even number of rows", last.name));
        }
    };
    for (const std::string& raw : Text::Split(text, '\n')) {
        ++line;
        // Without a `#`, `find` gives `npos` and `substr` keeps the whole line.
        const auto words = Text::SplitNonEmpty(Text::Trim(raw.substr(0, raw.find('#'))), ' ');
        if (words.empty()) continue;
        if (words[0] == "pattern:") {
            finish();
            if (words.size() != 2) throw LevelFormatError(file, line, "a pattern needs one name");
            patterns.push_back({.name = words[1]});
            startLine = line;
            continue;
        }
        if (patterns.empty()) throw LevelFormatError(file, line, "rows come after \"pattern:\"");
        auto& rows = patterns.back().rows;
        // The rows already present decide the width: 10 slots with none or two before it, 9 with
        // one or three.
        const auto width = static_cast<std::size_t>(Columns - static_cast<int>(rows.size() % 2));
        if (words.size() != width) {
            throw LevelFormatError(file, line, fmt::format("this row needs {} slots, not {}", width, words.size()));
        }
        auto& row = rows.emplace_back();
        for (const std::string& word : words) {
            const auto slot = ParseSlot(word);
            if (!slot) throw LevelFormatError(file, line, fmt::format("unknown symbol \"{}\"", word));
            row.push_back(*slot);
        }
    }
    finish();
    return patterns;
}

std::vector<Pattern> LoadPatterns(const std::filesystem::path& path) {
    const auto text = Files::Read(path);
    if (!text) throw std::runtime_error(fmt::format("{} cannot be read", path.string()));
    return ParsePatterns(*text, path.filename().string());
}

} // namespace Orvak::Levels
