#pragma once

#include "Base/Event.h"
#include "Game/Tessarin/Levels/BubbleTypes.h"
#include "Game/Tessarin/Shot/DestructionWaves.h"

namespace Orvak::Tessarin {

class BoosterBubble;

/// What happens when one bubble pops or drops: its cover, its neighbours, its leaf, its blast and its score.
class BubbleDestroyer final {
public:
    explicit BubbleDestroyer(Playfield& field) : _field(field) {}

    /// Does nothing to a bubble that is already going; only takes the ice off an iced one.
    void DestroyBubble(Bubble& bubble, int score, Voids voids);
    /// For the score of an ordinary bubble.
    void DestroyBubble(Bubble& bubble, Voids voids = Voids::Transform);
    void DestroyBubbleFalling(Bubble& bubble);

    void RemoveCover(ColorBubble& bubble);
    /// Breaks the stones beside the bubble.
    void CheckForBlockers(const Bubble& bubble);

    /// Raised with the world position and the points of each scored bubble.
    Event<Vec2, int> Scored;
    /// Raised with the world position of each collected ticket.
    Event<Vec2> TicketReleased;

private:
    void ReleaseLeaf(const Bubble& bubble);
    void PopColorBubble(ColorBubble& bubble, Voids voids);
    void TransformVoidBubbles(const ColorBubble& bubble);
    void SetOff(BoosterBubble& booster);
    void OnBubbleExploded(Bubble& bubble, int score);
    void CollectTicket(ColorBubble& bubble);
    [[nodiscard]] BubbleList BlockersBeside(const Bubble& bubble, BlockerBubbleType type) const;

    Playfield& _field;
};

} // namespace Orvak::Tessarin
