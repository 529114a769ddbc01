/*
 * Creates one object pool per kind of bubble, cover, leaf and ticket, all under a single root
 * object. Each pool holds a recipe that adds the right component to a new copy, so a further kind
 * needs its pool set up in the constructor. Reset walks the root's children instead of the
 * separate tables.
 */
#include "Game/Tessarin/Bubbles/BubblePool.h"

#include "Game/Tessarin/Board/Leaf.h"
#include "Game/Tessarin/Bubbles/BoosterBubbles.h"
#include "Game/Tessarin/Bubbles/BubbleCover.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Bubbles/ObstacleBubbles.h"
#include "Game/Tessarin/Tickets/Ticket.h"

namespace Orvak::Tessarin {
namespace {

// Ordinary colour bubbles are the only kind prepared in advance; the other pools start with an
// initial size of 0.
constexpr int PreparedBubblesPerColor = 16;

template <class T, int initialSize = 0, class... Args>
ObjectPool* PoolOf(Engine::Object& root, const char* name, Args... args) {
    // The arguments are captured by value because the pool keeps this recipe after PoolOf has
    // returned.
    return &ObjectPool::Create(root, name, [args...](Engine::Object& copy) { copy.Add<T>(args...); }, initialSize);
}

} // namespace

BubblePool::BubblePool(Playfield& field, Engine::Object& root) : _root(root) {
    // A plain argument would be copied into the recipes; the reference wrapper makes every bubble
    // share the one playfield, which must outlive the pools.
    const auto playfield = std::ref(field);
    for (const auto type : AllOf<ColorBubbleType>()) {
        _colors[type] = PoolOf<ColorBubble, PreparedBubblesPerColor>(root, "ColorBubble", playfield, type);
        _boosterColors[type] = PoolOf<BoosterColorBubble>(root, "BoosterColorBubble", playfield, type);
    }
    for (const auto type : AllOf<BlockerBubbleType>()) {
        _blockers[type] = PoolOf<BlockerBubble>(root, "BlockerBubble", playfield, type);
    }
    for (const auto type : AllOf<CollectableBubbleType>()) {
        _collectables[type] = PoolOf<CollectableBubble>(root, "CollectableBubble", playfield, type);
    }
    for (const auto type : {CoverType::Ice, CoverType::Cloud}) _covers[type] = PoolOf<BubbleCover>(root, "Cover", type);

    _boosters = {{
        PoolOf<BombBubble>(root, "BombBubble", playfield),
        PoolOf<HorizontalBombBubble>(root, "HorizontalBombBubble", playfield),
        PoolOf<ColorBombBubble>(root, "ColorBombBubble", playfield),
    }};
    // The order must match PurchasableBoosterBubbleType::IndexOf, whose result indexes this table;
    // swapping two entries would hand out the wrong booster. Index 0 has no pool.
    _purchasable = {
        nullptr,
        PoolOf<RainbowBoosterBubble>(root, "RainbowBoosterBubble", playfield),
        PoolOf<HorizontalBombBoosterBubble>(root, "HorizontalBombBoosterBubble", playfield),
        PoolOf<BombBoosterBubble>(root, "BombBoosterBubble", playfield),
    };
    _energy = PoolOf<SpecialBubble>(root, "EnergyBubble", playfield);
    _leaves = PoolOf<Leaf>(root, "Leaf");
    _tickets = PoolOf<Ticket>(root, "Ticket");
}

ObjectPool* BubblePool::GetPurchasableBoosterBubblePool(std::string_view type) const {
    const int index = PurchasableBoosterBubbleType::IndexOf(type);
    // Null both for an id that IndexOf does not know and for index 0, so callers have to check.
    return index >= 0 ? _purchasable[index] : nullptr;
}

void BubblePool::Reset() {
    // The result of Get is used unchecked, so everything placed directly under the root must carry
    // an ObjectPool.
    for (Engine::Object* pool : _root.Children()) pool->Get<ObjectPool>()->Reset();
}

} // namespace Orvak::Tessarin
