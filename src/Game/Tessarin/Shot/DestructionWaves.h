#pragma once

#include "Base/Task.h"
#include "Engine/Scene/Handle.h"
#include "Game/Tessarin/Shot/WaveDecider.h"

namespace Orvak::Tessarin {

class GameLogic;
class Playfield;

/// Pops groups of bubbles one by one outwards from the shot, then drops what hangs loose and pops the matches that
/// transformed voids have made. Waves overlap in time and start inside one another.
///
/// What a shot takes is decided once, when it is fired (`WaveDecider`), and played out here as it was decided after the
/// shot has landed. So the launcher never deals a colour that a shot in flight is taking away.
class DestructionWaves final {
public:
    explicit DestructionWaves(Playfield& field) : _field(field), _decider(field) {}

    [[nodiscard]] ShotPlan Decide(Bubble& shot, Slot slot, Bubble* touched) {
        return _decider.Decide(shot, slot, touched);
    }
    void Withdraw(const ShotPlan& plan) { _decider.Withdraw(plan); }
    /// Plays the outcome out; the steps at its start run at once.
    Task<> Play(ShotPlan plan);

    /// The grid once every outcome decided so far has played out.
    [[nodiscard]] const Level& Future() const { return _decider.Future(); }

    [[nodiscard]] bool IsChainingVoids() const { return _voidCounter > 0; }

    /// The timed steps belong to the game logic, which cancels them.
    void Reset();

private:
    struct PlayEnding {
        Engine::Handle<GameLogic> logic;
        int id;
        ~PlayEnding();
    };

    void Run(const WaveStep& step);

    Playfield& _field;
    WaveDecider _decider;
    int _voidCounter = 0;
};

} // namespace Orvak::Tessarin
