#pragma once

#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Levels/BubbleTypes.h"

namespace Orvak::Tessarin {

/// A pool for every effect. An effect plays when it is taken out, and goes back by itself.
class FxPool final {
public:
    /// Creates the pools below `root`.
    explicit FxPool(Engine::Object& root);

    [[nodiscard]] ObjectPool& GetColorBubbleParticlePool(ColorBubbleType type) const { return *_colors[type]; }
    [[nodiscard]] ObjectPool& GetBlockerBubbleParticlePool(BlockerBubbleType type) const { return *_blockers[type]; }
    [[nodiscard]] ObjectPool& GetBoosterBubbleParticlePool(BoosterBubbleType type) const { return *_boosters[type]; }
    [[nodiscard]] ObjectPool& GetCollectableBubbleParticlePool(CollectableBubbleType type) const {
        return *_collectables[type];
    }
    [[nodiscard]] ObjectPool& GetCoverParticlePool(CoverType type) const { return *_covers[type]; }
    [[nodiscard]] ObjectPool& LeafParticlePool() const { return *_leaf; }
    [[nodiscard]] ObjectPool& EnergyBubblePool() const { return *_energy; }
    [[nodiscard]] ObjectPool& TicketParticlePool() const { return *_ticket; }

    /// Switches effects on and prepares their first copies. A round that nobody watches does without.
    void Initialize();
    void Show(ObjectPool& pool, Vec2 position) const;
    void Reset();

private:
    Engine::Object& _root;
    EnumMap<ColorBubbleType, ObjectPool*> _colors;
    EnumMap<BlockerBubbleType, ObjectPool*> _blockers;
    EnumMap<BoosterBubbleType, ObjectPool*> _boosters;
    EnumMap<CollectableBubbleType, ObjectPool*> _collectables;
    EnumMap<CoverType, ObjectPool*> _covers;
    ObjectPool* _leaf = nullptr;
    ObjectPool* _energy = nullptr;
    ObjectPool* _ticket = nullptr;
    bool _isInitialized = false;
};

} // namespace Orvak::Tessarin
