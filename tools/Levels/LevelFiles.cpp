/*
 * Maps level numbers to text files in one folder and carries levels between those files and
 * `LevelInfo`. A whole level is written anew, while tuning edits two kinds of line in a file that
 * must already exist; both end in `Save`, which replaces the file's contents.
 */
#include "Levels/LevelFiles.h"

#include "Base/Files.h"
#include "Base/Text.h"
#include "Game/Tessarin/Levels/LevelText.h"

#include <fmt/format.h>

#include <fstream>

namespace Orvak::Levels {
namespace {

// Opening truncates, so the old text is gone before the new is written. A failed open also ends in
// the throw, because the stream stays failed through the flush.
void Save(const std::filesystem::path& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) throw std::runtime_error(fmt::format("{} cannot be written", path.string()));
}

} // namespace

// `canonical` resolves links, so `PatternsPath` climbs from the real assets folder; it throws if
// that folder does not exist.
LevelFiles::LevelFiles() : _folder(std::filesystem::canonical(Files::ProgramFolder() / "assets") / "Levels") {}

std::filesystem::path LevelFiles::PathOf(int number) const {
    return _folder / fmt::format("{}.txt", number);
}

bool LevelFiles::Exists(int number) const {
    return std::filesystem::exists(PathOf(number));
}

Tessarin::LevelInfo LevelFiles::Load(int number) const {
    const auto text = Files::Read(PathOf(number));
    if (!text) throw std::runtime_error(fmt::format("{} cannot be read", PathOf(number).string()));
    auto level = Tessarin::LevelText::Parse(*text, fmt::format("Levels/{}.txt", number));
    // The number comes from the file's name, whatever the text says.
    level.Number = number;
    return level;
}

std::vector<Tessarin::LevelInfo> LevelFiles::LoadAll() const {
    std::vector<Tessarin::LevelInfo> levels;
    for (int number = 1; Exists(number); ++number) levels.push_back(Load(number));
    return levels;
}

void LevelFiles::Write(const Tessarin::LevelInfo& level, std::string_view origin) const {
    Save(PathOf(level.Number), fmt::format("# {}\n{}", origin, Tessarin::LevelText::Write(level)));
}

void LevelFiles::WriteTuning(const Tessarin::LevelInfo& level) const {
    // `value()` throws if the file cannot be read, before anything is overwritten.
    const auto text = Files::Read(PathOf(level.Number)).value();
    std::vector<std::string> lines = Text::Split(text, '\n');
    for (std::string& line : lines) {
        if (line.starts_with("bubbles:")) line = fmt::format("bubbles: {}", level.NumBubbles);
        if (line.starts_with("stars:")) {
            line = fmt::format("stars: {} {} {}", level.Star1Score, level.Star2Score, level.Star3Score);
        }
    }
    Save(PathOf(level.Number), Text::Join(lines, "\n"));
}

std::filesystem::path LevelFiles::PatternsPath() const {
    return _folder.parent_path().parent_path() / "tools" / "Levels" / "Patterns.txt";
}

} // namespace Orvak::Levels
