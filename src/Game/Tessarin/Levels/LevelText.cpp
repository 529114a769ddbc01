/*
 * Turns level text into a `LevelInfo` and back. `Parser` reads the whole text in its constructor:
 * field lines first, then, once "board:" has been seen, rows. The first problem throws with its
 * line number, so a caller gets a complete result or none. The writing half emits the fields in an
 * order that the parser accepts, with colours before goals and the board last.
 */
#include "Game/Tessarin/Levels/LevelText.h"

#include "Game/Tessarin/Core/Overloaded.h"
#include "Game/Tessarin/Levels/TileSymbols.h"

#include <fmt/format.h>

#include <charconv>
#include <set>
#include <span>

namespace Orvak::Tessarin {
namespace {

using Words = std::span<const std::string_view>;

constexpr std::string_view Fish = "fish";
constexpr std::string_view Leaves = "leaves";
constexpr std::string_view NoBoosters = "none";

std::vector<std::string_view> SplitWords(std::string_view line) {
    // Counting '\r' as a blank lets files with Windows line ends parse the same.
    constexpr std::string_view blanks = " \t\r";
    std::vector<std::string_view> words;
    for (auto start = line.find_first_not_of(blanks); start != std::string_view::npos;) {
        const auto end = line.find_first_of(blanks, start);
        words.push_back(line.substr(start, end - start));
        // For the last word `end` is npos; the search from there finds nothing and ends the loop.
        start = line.find_first_not_of(blanks, end);
    }
    return words;
}

// The match is exact, case included. A miss is no error here, so that `Goal` can try one
// enumeration after another.
template <class Enum>
std::optional<Enum> FindNamed(std::string_view name) {
    for (const Enum value : AllOf<Enum>()) {
        if (NameOf(value) == name) return value;
    }
    return std::nullopt;
}

// Works on views into the text, which must outlive the parser. The level that `Take` hands out
// holds no such views.
class Parser final {
public:
    Parser(std::string_view text, std::string_view file) : _file(file) {
        // A text without a "boosters:" line offers all of them; `BoostersLine` relies on this when
        // it leaves the line out.
        for (const auto type : PurchasableBoosterBubbleType::Values) _level.SetOffersBooster(type, true);
        while (!text.empty()) {
            const auto line = text.substr(0, text.find('\n'));
            // Drops the line and its '\n'. The last line may have none: for a remaining "b" the
            // minimum is 1, not 2, so the view is not overrun.
            text.remove_prefix(std::min(line.size() + 1, text.size()));
            ++_line;
            // Anything from '#' on is a comment. A line that holds nothing else has no words and
            // is skipped, but is still counted.
            ReadLine(SplitWords(line.substr(0, line.find('#'))));
        }
        if (_level.Tiles.empty()) Fail("the board has no rows");
    }

    // Can only be asked after the whole text is read, so the error carries the number of the last
    // line. The board is not asked for, because the constructor has already refused a text without
    // rows.
    void Require(std::initializer_list<std::string_view> fields) const {
        for (const auto field : fields) {
            if (!_fields.contains(field)) Fail(fmt::format("\"{}\" is missing", field));
        }
    }

    // Moves the level out, so it must be the last call.
    LevelInfo Take() { return std::move(_level); }

private:
    // Never returns, which is why callers may dereference an optional right after the check that
    // calls it.
    [[noreturn]] void Fail(std::string_view problem) const { throw LevelFormatError(_file, _line, problem); }

    void ReadLine(Words words) {
        if (words.empty()) return;
        // From here on nothing is taken for a field, so a field below the board is read as a row
        // of symbols.
        if (_fields.contains("board:")) return ReadRow(words);
        // `insert` reports false for a name that is already there. Only "goal:" may repeat, adding
        // one goal each time.
        if (!_fields.insert(words[0]).second && words[0] != "goal:") Fail(fmt::format("\"{}\" is repeated", words[0]));
        ReadField(words[0], words.subspan(1));
    }

    void ReadField(std::string_view field, Words values) {
        if (field == "bubbles:") {
            _level.NumBubbles = Number(Exactly(1, values)[0]);
        } else if (field == "stars:") {
            ReadStars(Exactly(3, values));
        } else if (field == "colors:") {
            ReadColors(values);
        } else if (field == "goal:") {
            _level.Goals.push_back(Goal(Exactly(2, values)));
        } else if (field == "boosters:") {
            ReadBoosters(values);
        } else if (field == "background:") {
            _level.BackgroundSprite = Exactly(1, values)[0];
        } else if (field == "board:") {
            // Nothing to store: the name that `ReadLine` has just recorded is what switches it to
            // rows.
            Exactly(0, values);
        } else {
            Fail(fmt::format("unknown field \"{}\"", field));
        }
    }

    void ReadStars(Words scores) {
        _level.Star1Score = Number(scores[0]);
        _level.Star2Score = Number(scores[1]);
        _level.Star3Score = Number(scores[2]);
        // Equal scores are refused too: 100 200 200 fails at the second test.
        if (_level.Star1Score >= _level.Star2Score || _level.Star2Score >= _level.Star3Score) {
            Fail("the star scores must rise");
        }
    }

    void ReadColors(Words names) {
        if (names.empty()) Fail("a level needs a colour");
        for (const auto name : names) {
            const auto color = FindNamed<ColorBubbleType>(name);
            if (!color) Fail(fmt::format("unknown colour \"{}\"", name));
            _level.AvailableColors.push_back(*color);
        }
    }

    void ReadBoosters(Words types) {
        // The line lists the full offer, so the defaults from the constructor are cleared first.
        // "none" counts only when it stands alone; beside other ids it is an unknown booster.
        for (const auto type : PurchasableBoosterBubbleType::Values) _level.SetOffersBooster(type, false);
        if (types.size() == 1 && types[0] == NoBoosters) return;
        for (const auto type : types) {
            if (PurchasableBoosterBubbleType::IndexOf(type) < 0) Fail(fmt::format("unknown booster \"{}\"", type));
            _level.SetOffersBooster(type, true);
        }
    }

    [[nodiscard]] LevelGoal Goal(Words values) const {
        const int amount = Number(values[0]);
        const auto what = values[1];
        if (what == Fish) return {CollectCollectablesGoal{CollectableBubbleType::Fish, amount}};
        if (what == Leaves) return {CollectLeavesGoal{amount}};
        if (const auto color = FindNamed<ColorBubbleType>(what)) return {CollectBubblesGoal{*color, amount}};

        const auto slot = FindNamed<RandomBubbleType>(what);
        if (!slot) Fail(fmt::format("unknown goal \"{}\"", what));
        // Slots count from 0, so "random3" has the value 2 and needs at least three colours. They
        // must already be read, hence "colors:" has to stand above such a goal.
        if (static_cast<std::size_t>(*slot) >= _level.AvailableColors.size()) {
            Fail(fmt::format("the colours above are too few for \"{}\"", what));
        }
        // `ConcreteType` keeps its default here; the slot gets its colour when the level starts.
        return {CollectRandomBubblesGoal{*slot, amount}};
    }

    void ReadRow(Words symbols) {
        if (_level.Rows == 0) _level.Columns = static_cast<int>(symbols.size());
        // `Rows` is still the index of this row. If the first row has 11 slots, the next needs 10
        // and the one after it 11 again.
        const int width = _level.Columns - _level.Rows % 2;
        if (std::ssize(symbols) != width) Fail(fmt::format("this row needs {} slots, not {}", width, symbols.size()));

        LevelRow& row = _level.Tiles.emplace_back();
        for (const auto symbol : symbols) {
            const auto tile = ParseTile(symbol);
            if (!tile) Fail(fmt::format("unknown symbol \"{}\"", symbol));
            row.Tiles.push_back(*tile);
        }
        ++_level.Rows;
    }

    Words Exactly(std::size_t count, Words values) const {
        if (values.size() != count) Fail(fmt::format("this field takes {} value(s), not {}", count, values.size()));
        return values;
    }

    [[nodiscard]] int Number(std::string_view word) const {
        int value = 0;
        const char* first = word.data();
        const char* last = first + word.size();
        // Stopping before the end rejects "12x". A number too large for an int is consumed to its
        // end but leaves `value` at 0, so the second test catches it along with zero and
        // negatives.
        if (std::from_chars(first, last, value).ptr != last || value <= 0) {
            Fail(fmt::format("\"{}\" is not a number above 0", word));
        }
        return value;
    }

    std::string_view _file;
    int _line = 0;
    std::set<std::string_view> _fields;
    LevelInfo _level;
};

// The names must be those that `Goal` looks up, so both use the same constants and `NameOf`.
std::string_view Subject(const LevelGoal& goal) {
    return Match(
        goal.kind, [](CollectCollectablesGoal) { return Fish; }, [](CollectLeavesGoal) { return Leaves; },
        [](CollectTicketsGoal) { return std::string_view("tickets"); },
        [](const auto& colored) { return NameOf(colored.Type); });
}

std::string BoostersLine(const LevelInfo& level) {
    std::vector<std::string_view> offered;
    for (const auto type : PurchasableBoosterBubbleType::Values) {
        if (level.OffersBooster(type)) offered.push_back(type);
    }
    // No line means all boosters to the parser, while an empty offer has to be spelled out as
    // "none".
    if (offered.size() == PurchasableBoosterBubbleType::Values.size()) return "";
    if (offered.empty()) offered.push_back(NoBoosters);
    return fmt::format("boosters: {}\n", fmt::join(offered, " "));
}

} // namespace

LevelFormatError::LevelFormatError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

LevelInfo LevelText::Parse(std::string_view text, std::string_view file) {
    Parser parser(text, file);
    parser.Require({"bubbles:", "stars:", "colors:", "goal:"});
    return parser.Take();
}

std::vector<LevelRow> LevelText::ParseBoard(std::string_view text, std::string_view file) {
    // Skips `Require`, but any other fields that are present are still checked.
    return Parser(text, file).Take().Tiles;
}

std::string LevelText::Write(const LevelInfo& level) {
    std::string text = fmt::format("bubbles: {}\nstars: {} {} {}\ncolors:", level.NumBubbles, level.Star1Score,
        level.Star2Score, level.Star3Score);
    for (const auto color : level.AvailableColors) text += fmt::format(" {}", NameOf(color));
    text += '\n';
    for (const auto& goal : level.Goals) text += fmt::format("goal: {} {}\n", goal.Amount(), Subject(goal));
    text += BoostersLine(level);
    if (!level.BackgroundSprite.empty()) text += fmt::format("background: {}\n", level.BackgroundSprite);
    return text + WriteBoard(level.Tiles);
}

std::string LevelText::WriteBoard(const std::vector<LevelRow>& rows) {
    std::string text = "board:\n";
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The indent shifts odd rows by half a four-character cell, so that slots appear between
        // those above. It is only for the eye: `SplitWords` drops it.
        if (row % 2 == 1) text += "  ";
        for (const auto& tile : rows[row].Tiles) text += fmt::format("{:4}", SymbolOf(tile));
        // Removes the padding after the last symbol; the search stops at the latest at the
        // previous line's '\n'.
        text.erase(text.find_last_not_of(' ') + 1);
        text += '\n';
    }
    return text;
}

} // namespace Orvak::Tessarin
