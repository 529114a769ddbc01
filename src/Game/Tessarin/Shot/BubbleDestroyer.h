#pragma once

#include "Base/Event.h"
#include "Game/Tessarin/Levels/BubbleTypes.h"
#include "Game/Tessarin/Shot/DestructionWaves.h"

namespace Orvak::Tessarin {

class BoosterBubble;

/// What shows when one bubble pops or drops: its cover, its leaf, its effect, its sound and its score. What else it
/// takes with it has been decided by the waves.
class BubbleDestroyer final {
public:
    explicit BubbleDestroyer(Playfield& field) : _field(field) {}

    /// Does nothing to a bubble that is already going; only takes the ice off an iced one.
    void DestroyBubble(Bubble& bubble, int score);
    /// For the score of an ordinary bubble.
    void DestroyBubble(Bubble& bubble);
    void DestroyBubbleFalling(Bubble& bubble);

    void RemoveCover(ColorBubble& bubble);
    /// Blows the clouds off the bubbles beside the shot.
    void ResolveTouchedClouds(const Bubble& shot);
    /// The void gives its slot to `made`, a bubble of the colour that popped beside it.
    void TurnVoid(Bubble& hole, ColorBubble& made);

    /// Raised with the world position and the points of each scored bubble.
    Event<Vec2, int> Scored;
    /// Raised with the world position of each collected ticket.
    Event<Vec2> TicketReleased;

private:
    void ReleaseLeaf(const Bubble& bubble);
    void OnBubbleExploded(Bubble& bubble, int score);
    void CollectTicket(ColorBubble& bubble);

    Playfield& _field;
};

} // namespace Orvak::Tessarin
