/*
 * Gives blockers and collectables their pictures and explosion effects, both chosen by the type
 * that is fixed at construction.
 */
#include "Game/Tessarin/Bubbles/ObstacleBubbles.h"

#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Effects/FxPool.h"

namespace Orvak::Tessarin {

BlockerBubble::BlockerBubble(Playfield& field, BlockerBubbleType type) : Bubble(field, Art::Of(type)), _type(type) {}

void BlockerBubble::ShowExplosionFx(FxPool& fxPool) {
    fxPool.Show(fxPool.GetBlockerBubbleParticlePool(_type), Owner().Position());
}

void BlockerBubble::PrepareToFall(FxPool& fxPool) {
    // An iron bubble cannot be destroyed, so it drops without the effect.
    if (CanBeDestroyed()) ShowExplosionFx(fxPool);
}

bool IsBlocker(Bubble* bubble, BlockerBubbleType type) {
    // The cast sorts out bubbles of other classes, so the type is read only from a real blocker.
    const auto* blocker = As<BlockerBubble>(bubble);
    return blocker && blocker->Type() == type;
}

CollectableBubble::CollectableBubble(Playfield& field, CollectableBubbleType type)
    : Bubble(field, Art::Of(type)), _type(type) {}

void CollectableBubble::ShowExplosionFx(FxPool& fxPool) {
    fxPool.Show(fxPool.GetCollectableBubbleParticlePool(_type), Owner().Position());
}

} // namespace Orvak::Tessarin
