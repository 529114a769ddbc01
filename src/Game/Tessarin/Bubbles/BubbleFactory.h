#pragma once

#include "Game/Tessarin/Board/Level.h"
#include "Game/Tessarin/Bubbles/ColorDeck.h"
#include "Game/Tessarin/Levels/LevelInfo.h"

namespace Orvak::Tessarin {

class Bubble;
class BubblePool;
class ColorBubble;

/// Turns tile records into bubbles, and deals the launcher colours that can still match.
class BubbleFactory final {
public:
    explicit BubbleFactory(BubblePool& pools) : _pools(pools) {}

    /// Fixes the colours of the random slots: `sharedColors`, or, if that is empty, a shuffle that is stored there.
    /// `levelInfo` must stay alive while the level is played.
    void PreLevelInitialize(LevelInfo& levelInfo, std::vector<ColorBubbleType>& sharedColors);
    /// Brings the deck in line with the colours on the board; during play, the board as the shots will leave it.
    void PostLevelInitialize(const Level& level);
    void PrepareDeckForEndGameSequence() { FillShootingBubbleDeckWithInitialColors(); }
    void Reset();

    [[nodiscard]] ColorBubbleType ColorOf(RandomBubbleType slot) const;
    [[nodiscard]] const ColorDeck& ShootingDeck() const { return _shootingBubbleDeck; }

    /// Null for an empty tile.
    Bubble* CreateBubble(const TileInfo& tile);
    ColorBubble& CreateColorBubble(ColorBubbleType type, CoverType cover = CoverType::None);
    /// Deals the next card.
    ColorBubble& CreateRandomColorBubble();

private:
    void FillShootingBubbleDeckWithInitialColors() { _shootingBubbleDeck.Fill(_levelInfo->AvailableColors); }

    BubblePool& _pools;
    const LevelInfo* _levelInfo = nullptr;
    std::vector<ColorBubbleType> _randomizedColors;
    ColorDeck _shootingBubbleDeck;
    bool _poolsInitialized = false;
};

} // namespace Orvak::Tessarin
