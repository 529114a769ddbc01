#pragma once

#include "Game/Tessarin/Board/Level.h"
#include "Game/Tessarin/Bubbles/BubbleRef.h"

#include <functional>
#include <optional>
#include <queue>

namespace Orvak::Tessarin {

class ColorBubble;
class Playfield;

/// Whether popped colour bubbles turn the voids beside them into their own colour.
enum class Voids { Keep, Transform };

/// One thing that a shot does to the board, at a time counted from the start of its resolution.
struct WaveStep {
    enum class Kind {
        /// A wave begins, and charges the energy orb.
        Wave,
        /// The bubble swells before it pops.
        Swell,
        Pop,
        /// Only the ice comes off.
        Thaw,
        /// A shot that touches no booster blows the clouds off its neighbours.
        Clouds,
        /// The void turns into `made`.
        Fill,
        PrepareDrop,
        Drop,
        CheckGoals,
        Scroll,
        ChainBegins,
        ChainEnds,
    };

    float at = 0;
    Kind kind = Kind::Wave;
    std::optional<BubbleRef> bubble;
    std::optional<BubbleRef> made;
    std::vector<BubbleRef> bubbles;
    /// Played after the step.
    const char* sound = nullptr;
};

/// All that a shot will do to the board, decided when it is fired.
struct ShotPlan {
    int id = 0;
    std::vector<WaveStep> steps;
};

/// Works out all that a shot will do to the board when it is fired: its waves are run at once on a copy of the grid, in
/// the order in which their steps will come, and recorded with their times. Outcomes that overlap are decided one on
/// the board that the one before leaves, so the launcher can deal from the board as every shot in flight will leave it.
class WaveDecider final {
public:
    explicit WaveDecider(Playfield& field) : _field(field) {}

    /// Decides what the shot does once it has settled in `slot` against `touched` (null: the top).
    [[nodiscard]] ShotPlan Decide(Bubble& shot, Slot slot, Bubble* touched);
    /// Forgets an outcome that has not begun, and those decided after it.
    void Withdraw(const ShotPlan& plan);
    /// The outcome is over: it has played out, or will not play further.
    void Ended(int planId);

    /// The grid once every outcome decided so far has played out.
    [[nodiscard]] const Level& Future() const;

    void Reset();

private:
    struct Pending {
        float at;
        int order;
        std::function<void()> run;

        bool operator>(const Pending& other) const { return at != other.at ? at > other.at : order > other.order; }
    };

    /// What deciding carries from one outcome to the next while they overlap.
    struct Decision {
        Level grid;
        /// Iced bubbles that a decided step has thawed.
        BubbleList thawed;
        /// Bubbles that voids have turned into, for the next chain.
        std::vector<BubbleRef> newBubbles;
        bool shouldChainVoids = false;
    };

    void After(float seconds, std::function<void()> run);
    WaveStep& Record(WaveStep::Kind kind, Bubble* bubble = nullptr);
    [[nodiscard]] bool IsLeft(const Bubble* bubble) const;
    [[nodiscard]] bool HasIce(Bubble& bubble) const;
    [[nodiscard]] BubbleList StillLeft(const std::vector<BubbleRef>& refs) const;

    void ResolveShot(Bubble& shot, Bubble* touched);
    void DropIfLoose(Bubble& shot);
    void DestroyTiles(BubbleList bubbles, Voids voids);
    [[nodiscard]] BubbleList SimulatedRingExplodeBubbles(BubbleList bubbles) const;
    void ExplodeInTurn(Bubble* bubble, float delay, Voids voids, bool isLast);
    void DestroyBubble(Bubble& bubble, Voids voids, const char* sound = nullptr);
    void TransformVoidBubbles(const ColorBubble& bubble);
    void FinishWave();
    void DropTiles(const BubbleList& bubbles);
    void ChainVoids();

    Playfield& _field;
    Decision _decided;
    /// The decision as it stood before each outcome that has yet to end.
    std::vector<std::pair<int, Decision>> _before;
    int _lastId = 0;
    std::priority_queue<Pending, std::vector<Pending>, std::greater<>> _pending;
    std::vector<WaveStep> _steps;
    BubbleList _marked;
    BubbleList _currentExplodingBubbles;
    Bubble* _shot = nullptr;
    float _now = 0;
    int _order = 0;
};

} // namespace Orvak::Tessarin
