#pragma once

#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Levels/BubbleTypes.h"

namespace Orvak::Tessarin {

class Playfield;

/// A pool for every kind of thing that sits on the board or in the launcher.
class BubblePool final {
public:
    /// Creates the pools below `root`.
    BubblePool(Playfield& field, Engine::Object& root);

    [[nodiscard]] ObjectPool& GetColorBubblePool(ColorBubbleType type) const { return *_colors[type]; }
    [[nodiscard]] ObjectPool& GetBoosterColorBubblePool(ColorBubbleType type) const { return *_boosterColors[type]; }
    [[nodiscard]] ObjectPool& GetBoosterBubblePool(BoosterBubbleType type) const { return *_boosters[type]; }
    [[nodiscard]] ObjectPool& GetBlockerBubblePool(BlockerBubbleType type) const { return *_blockers[type]; }
    [[nodiscard]] ObjectPool& GetCollectableBubblePool(CollectableBubbleType type) const {
        return *_collectables[type];
    }
    [[nodiscard]] ObjectPool& GetCoverPool(CoverType type) const { return *_covers[type]; }
    /// Null unless `type` is the id of a booster that is shot.
    [[nodiscard]] ObjectPool* GetPurchasableBoosterBubblePool(std::string_view type) const;
    [[nodiscard]] ObjectPool& EnergyBubblePool() const { return *_energy; }
    [[nodiscard]] ObjectPool& LeafPool() const { return *_leaves; }
    [[nodiscard]] ObjectPool& TicketPool() const { return *_tickets; }

    /// Takes back everything that is out.
    void Reset();

private:
    Engine::Object& _root;
    EnumMap<ColorBubbleType, ObjectPool*> _colors;
    EnumMap<ColorBubbleType, ObjectPool*> _boosterColors;
    EnumMap<BoosterBubbleType, ObjectPool*> _boosters;
    EnumMap<BlockerBubbleType, ObjectPool*> _blockers;
    EnumMap<CollectableBubbleType, ObjectPool*> _collectables;
    EnumMap<CoverType, ObjectPool*> _covers;
    std::array<ObjectPool*, PurchasableBoosterBubbleType::Values.size()> _purchasable{};
    ObjectPool* _energy = nullptr;
    ObjectPool* _leaves = nullptr;
    ObjectPool* _tickets = nullptr;
};

} // namespace Orvak::Tessarin
