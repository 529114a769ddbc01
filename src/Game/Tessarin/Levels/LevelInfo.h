#pragma once

#include "Game/Tessarin/Levels/BubbleTypes.h"
#include "Game/Tessarin/Levels/LevelGoal.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace Orvak::Tessarin {

struct BubbleTileInfo {
    ColorBubbleType Type{};
    Tessarin::CoverType CoverType{};
    bool operator==(const BubbleTileInfo&) const = default;
};

struct RandomBubbleTileInfo {
    RandomBubbleType Type{};
    Tessarin::CoverType CoverType{};
    bool operator==(const RandomBubbleTileInfo&) const = default;
};

struct BlockerTileInfo {
    BlockerBubbleType BubbleType{};
    bool operator==(const BlockerTileInfo&) const = default;
};

struct BoosterTileInfo {
    BoosterBubbleType BubbleType{};
    bool operator==(const BoosterTileInfo&) const = default;
};

struct CollectableTileInfo {
    CollectableBubbleType Type{};
    bool operator==(const CollectableTileInfo&) const = default;
};

/// What a slot holds when the level starts; `std::monostate` leaves it empty.
using TileInfo = std::variant<std::monostate, BubbleTileInfo, RandomBubbleTileInfo, BlockerTileInfo, BoosterTileInfo,
    CollectableTileInfo>;

struct LevelRow {
    std::vector<TileInfo> Tiles;
    bool operator==(const LevelRow&) const = default;
};

/// A level as it is authored, or as the relax generator builds it.
struct LevelInfo {
    /// From 1; 0 marks a relax level.
    int Number = 0;
    int Rows = 0;
    /// The slots of an even row. Odd rows have one fewer.
    int Columns = 0;
    int NumBubbles = 0;
    int Star1Score = 0;
    int Star2Score = 0;
    int Star3Score = 0;
    /// The name of a backdrop.
    std::string BackgroundSprite;
    /// The top row comes first.
    std::vector<LevelRow> Tiles;
    std::vector<ColorBubbleType> AvailableColors;
    std::vector<LevelGoal> Goals;
    bool IsSuperAimAvailable = false;
    bool IsRainbowBombAvailable = false;
    bool IsHorizontalBombAvailable = false;
    bool IsCircleBombAvailable = false;

    /// The authoring default: all ten colours and all four boosters.
    void Initialize();

    [[nodiscard]] bool IsRelaxMode() const { return Number == 0; }
    [[nodiscard]] int StarsFor(int score) const;

    /// False also for a text that is no booster id.
    [[nodiscard]] bool OffersBooster(std::string_view type) const;
    void SetOffersBooster(std::string_view type, bool offered);

    template <class Kind>
    [[nodiscard]] bool HasGoal() const {
        return std::ranges::any_of(Goals, [](const LevelGoal& goal) { return goal.As<Kind>() != nullptr; });
    }
};

} // namespace Orvak::Tessarin
