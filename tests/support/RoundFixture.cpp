/*
 * Builds levels from a compact board text, plays shots on them in a headless round and writes the
 * board back as text. Start has to come first, since the other methods that act on the round use
 * the one it creates. A shot goes through Load, which swaps the launcher's bubble, then FireAt,
 * which looks up an angle, and Settle, which lets the outcome play out.
 */
#include "support/RoundFixture.h"

#include "Base/Text.h"
#include "Game/Tessarin/Bubbles/BoosterBubbles.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Bubbles/ObstacleBubbles.h"
#include "Game/Tessarin/Levels/LevelText.h"
#include "Game/Tessarin/Levels/TileSymbols.h"

namespace Orvak::Testing {

using namespace Tessarin;

namespace {

constexpr int Columns = 10;

TileInfo TileOf(Bubble* bubble) {
    if (const auto* colored = As<ColorBubble>(bubble)) return BubbleTileInfo{colored->Type(), colored->CoverType()};
    if (const auto* blocker = As<BlockerBubble>(bubble)) return BlockerTileInfo{blocker->Type()};
    if (const auto* booster = As<BoosterBubble>(bubble)) return BoosterTileInfo{booster->Type()};
    if (const auto* collectable = As<CollectableBubble>(bubble)) return CollectableTileInfo{collectable->Type()};
    return {};
}

} // namespace

LevelInfo RoundFixture::MakeLevel(std::string_view board, std::string_view goal, int bubbles) {
    std::string text = fmt::format("bubbles: {}\nstars: 1 2 3\ncolors: red\ngoal: {}\nboard:\n", bubbles, goal);
    for (int row = 0; const std::string& symbols : Text::Split(board, '/')) {
        auto slots = Text::SplitNonEmpty(symbols, ' ');
        // Fills a short row with empty slots up to its width, which depends on the row's index, so
        // a board may leave them out. Symbols beyond that width are dropped.
        slots.resize(Hex::RowWidth(row++, Columns), ".");
        text += Text::Join(slots, " ") + "\n";
    }
    LevelInfo level = LevelText::Parse(text, "test");
    level.Number = 1;
    return level;
}

void RoundFixture::Start(LevelInfo level, std::uint64_t seed, Engine::Screen screen) {
    // The old round is destroyed before the run restarts, and the new one is built only
    // afterwards, so that it starts within the fresh run.
    _round.reset();
    RestartRun(seed);
    _round.emplace(std::move(level), screen);
}

void RoundFixture::Start(std::string_view board, std::string_view goal, int bubbles) {
    Start(MakeLevel(board, goal, bubbles));
}

void RoundFixture::Load(std::string_view what) {
    if (what == "energy") {
        while (!Deck().Orb().IsFull()) Deck().FillEnergyOrb();
        Deck().CreateEnergyBubble();
    } else if (const auto tile = ParseTile(what)) {
        // A symbol of any tile other than a coloured bubble makes std::get throw
        // std::bad_variant_access.
        Deck().CreateBoosterColorBubble(std::get<BubbleTileInfo>(*tile).Type, 0);
    } else {
        Field().ApplyBooster(what);
    }
    _round->Settle();
}

void RoundFixture::FireAt(Slot slot) {
    const auto paths = FindShotPaths(Field());
    // Where several paths end in the slot, the first one found is fired.
    const auto path = std::ranges::find(paths, slot, &ShotPath::slot);
    if (path == paths.end()) throw std::logic_error(fmt::format("No shot reaches ({}, {}).", slot.Row, slot.Column));
    _round->Shoot(path->angle);
}

void RoundFixture::Play(std::string_view what, Slot slot) {
    Load(what);
    FireAt(slot);
    _round->Settle();
}

std::string RoundFixture::BoardText(const Level& level) {
    std::vector<std::string> rows;
    for (int row = 0; row <= level.GetGround(); ++row) {
        std::string text;
        for (Bubble* bubble : level.Tiles()[row]) text += SymbolOf(TileOf(bubble)) + " ";
        // Cuts the empty slots at the end of the row, while those between bubbles stay, as they
        // hold the column positions.
        rows.push_back(Text::TrimEnd(text, ". "));
    }
    return Text::Join(rows, " / ");
}

} // namespace Orvak::Testing
