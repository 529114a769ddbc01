#pragma once

#include "Base/Task.h"
#include "Game/Tessarin/Board/Level.h"
#include "Game/Tessarin/Bubbles/BubbleRef.h"

namespace Orvak::Tessarin {

class ColorBubble;
class Playfield;

/// Whether popped colour bubbles turn the voids beside them into their own colour.
enum class Voids { Keep, Transform };

/// Pops groups of bubbles one by one outwards from the shot, then drops what hangs loose and pops the matches that
/// transformed voids have made. Waves overlap in time and start inside one another.
class DestructionWaves final {
public:
    explicit DestructionWaves(Playfield& field) : _field(field) {}

    /// Starts a wave. Every wave charges the energy orb, also an empty one.
    void DestroyTiles(BubbleList bubbles, Voids voids);

    /// Whether the bubble belongs to the wave that started last.
    [[nodiscard]] bool IsExploding(const Bubble& bubble) const;

    /// A void has turned into this bubble, which may complete a match.
    void AddNewBubble(ColorBubble& bubble);
    [[nodiscard]] bool IsChainingVoids() const { return _voidCounter > 0; }

    /// The timed steps belong to the game logic, which cancels them.
    void Reset();

private:
    void BeginWave(const BubbleList& bubbles);
    /// Adds what will leave the board with the wave: what it pops, what that sets off, and what falls after.
    void ForeseeLeaving(const BubbleList& wave, Voids voids);
    void UpdateAvailableColors();
    [[nodiscard]] BubbleList SimulatedRingExplodeBubbles(BubbleList bubbles) const;
    void RingExplodeBubbles(const BubbleList& bubbles, Voids voids);
    Task<> ExplodeInTurn(BubbleRef bubble, float delay, Voids voids, bool isLast);
    void FinishWave();
    Task<> RemoveFloatingBubbles();
    [[nodiscard]] std::vector<BubbleRef> FindLooseBubbles() const;
    void DropTiles(const std::vector<BubbleRef>& bubbles);
    Task<> ChainVoids();

    Playfield& _field;
    std::vector<BubbleRef> _currentExplodingBubbles;
    std::vector<BubbleRef> _newBubbles;
    /// Bubbles that the running waves will take off the board, by popping or dropping them, and have yet to.
    std::vector<BubbleRef> _leaving;
    /// Those that have begun and have yet to drop what they free.
    int _runningWaves = 0;
    bool _shouldChainVoids = false;
    int _voidCounter = 0;
};

} // namespace Orvak::Tessarin
