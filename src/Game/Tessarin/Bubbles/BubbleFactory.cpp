/*
 * Builds bubbles from tile records out of the pools, and keeps the deck from which launcher
 * colours are dealt. PreLevelInitialize has to run first, since it fixes the colours that random
 * tiles stand for and stores the level info that the later steps read. PostLevelInitialize then
 * fits the deck to the colours found on the board.
 */
#include "Game/Tessarin/Bubbles/BubbleFactory.h"

#include "Game/Tessarin/Board/Level.h"
#include "Game/Tessarin/Bubbles/BubbleCover.h"
#include "Game/Tessarin/Bubbles/BubblePool.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Core/ListShuffle.h"
#include "Game/Tessarin/Core/Overloaded.h"

namespace Orvak::Tessarin {
namespace {

std::vector<ColorBubbleType> ColorsOn(const Level& level) {
    std::vector<ColorBubbleType> colors;
    for (Bubble* bubble : level.Bubbles()) {
        const auto* colored = As<ColorBubble>(bubble);
        if (colored && std::ranges::count(colors, colored->Type()) == 0) colors.push_back(colored->Type());
    }
    return colors;
}

} // namespace

void BubbleFactory::PreLevelInitialize(LevelInfo& levelInfo, std::vector<ColorBubbleType>& sharedColors) {
    _levelInfo = &levelInfo;
    // The first call with an empty list shuffles and fills it; passing the same list again repeats
    // that assignment without a new shuffle.
    if (sharedColors.empty()) {
        ListShuffle::Shuffle(levelInfo.AvailableColors);
        sharedColors = levelInfo.AvailableColors;
    }
    _randomizedColors = sharedColors;

    // Only the first call prepares the pools, and Reset does not clear the flag. A colour missing
    // from that first list is not prepared here later.
    if (std::exchange(_poolsInitialized, true)) return;
    for (const ColorBubbleType color : _randomizedColors) _pools.GetColorBubblePool(color).Initialize();
}

void BubbleFactory::PostLevelInitialize(const Level& level) {
    const auto colors = ColorsOn(level);
    _shootingBubbleDeck.Include(colors);
    // A colour goal may still need a colour that has left the board.
    if (!_levelInfo->HasGoal<CollectBubblesGoal>() && !_levelInfo->HasGoal<CollectRandomBubblesGoal>()) {
        _shootingBubbleDeck.KeepOnly(colors);
    }
    // A board without colour bubbles gives the deck nothing to go by, so it is filled from the
    // level's available colours.
    if (colors.empty()) FillShootingBubbleDeckWithInitialColors();
}

void BubbleFactory::Reset() {
    _randomizedColors.clear();
    _shootingBubbleDeck = {};
}

ColorBubbleType BubbleFactory::ColorOf(RandomBubbleType slot) const {
    // Slots beyond the list wrap round: with 3 colours, slot 4 takes index 1. The list must not be
    // empty, so this is not to be called between Reset and the next PreLevelInitialize.
    return _randomizedColors.at(static_cast<std::size_t>(slot) % _randomizedColors.size());
}

Bubble* BubbleFactory::CreateBubble(const TileInfo& tile) {
    // The colour branches spell out Bubble* because they would otherwise yield ColorBubble*,
    // unlike the other branches.
    return Match(
        tile, [](std::monostate) -> Bubble* { return nullptr; },
        [&](BubbleTileInfo info) -> Bubble* { return &CreateColorBubble(info.Type, info.CoverType); },
        [&](RandomBubbleTileInfo info) -> Bubble* { return &CreateColorBubble(ColorOf(info.Type), info.CoverType); },
        [&](BlockerTileInfo info) { return &_pools.GetBlockerBubblePool(info.BubbleType).Get<Bubble>(); },
        [&](BoosterTileInfo info) { return &_pools.GetBoosterBubblePool(info.BubbleType).Get<Bubble>(); },
        [&](CollectableTileInfo info) { return &_pools.GetCollectableBubblePool(info.Type).Get<Bubble>(); });
}

ColorBubble& BubbleFactory::CreateColorBubble(ColorBubbleType type, CoverType cover) {
    auto& bubble = _pools.GetColorBubblePool(type).Get<ColorBubble>();
    // CoverType::None must not reach GetCoverPool, as BubblePool creates pools for ice and clouds
    // only.
    if (cover != CoverType::None) bubble.AddCover(_pools.GetCoverPool(cover).Get<BubbleCover>());
    return bubble;
}

ColorBubble& BubbleFactory::CreateRandomColorBubble() {
    return CreateColorBubble(_shootingBubbleDeck.Deal());
}

} // namespace Orvak::Tessarin
