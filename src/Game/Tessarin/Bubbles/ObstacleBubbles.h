/*
 * Declares two kinds of bubble that derive straight from Bubble and so carry no colour, cover or
 * ticket.
 */
#pragma once

#include "Game/Tessarin/Bubbles/Bubble.h"
#include "Game/Tessarin/Levels/BubbleTypes.h"

namespace Orvak::Tessarin {

// An obstacle whose type decides its picture, its effect and whether it can be destroyed.
class BlockerBubble final : public Bubble {
public:
    BlockerBubble(Playfield& field, BlockerBubbleType type);

    [[nodiscard]] BlockerBubbleType Type() const { return _type; }

    // Iron is the one exception, so a newly added type counts as destructible unless it is named
    // here.
    [[nodiscard]] bool CanBeDestroyed() const override { return _type != BlockerBubbleType::IronBubble; }
    void ShowExplosionFx(FxPool& fxPool) override;
    void PrepareToFall(FxPool& fxPool) override;

private:
    BlockerBubbleType _type;
};

bool IsBlocker(Bubble* bubble, BlockerBubbleType type);

/// Matches with nothing: it is collected by dropping it or by a blast.
class CollectableBubble final : public Bubble {
public:
    CollectableBubble(Playfield& field, CollectableBubbleType type);

    [[nodiscard]] CollectableBubbleType Type() const { return _type; }

    void ShowExplosionFx(FxPool& fxPool) override;

private:
    CollectableBubbleType _type;
};

} // namespace Orvak::Tessarin
