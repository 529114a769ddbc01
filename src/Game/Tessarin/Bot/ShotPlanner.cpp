/*
 * Rates the reachable slots for each bubble the launcher could fire, and returns the angle and
 * preparation with the highest worth. Plan takes its candidate angles from FindShotPaths; Judge
 * plays each one on a copy of the board model and adds up cleared bubbles, goal progress and
 * parking, less what still buries the targets. The ratings describe the board at that moment only,
 * so CanPlan should hold before Plan is called.
 */
#include "Game/Tessarin/Bot/ShotPlanner.h"

#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Core/Overloaded.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Shot/GameLogic.h"

namespace Orvak::Tessarin {
namespace {

using Kind = BoardModel::Cell::Kind;
using Preparation = PlannedShot::Preparation;

// What things are worth, in cleared bubbles.
constexpr float GoalColorWorth = 3;
constexpr float GoalItemWorth = 12;
constexpr float TicketWorth = 5;
constexpr float RevealWorth = 0.7f;
constexpr float PairWorth = 1;
/// The orb's shot costs no bubble, and a full orb wastes the charge of every further wave.
constexpr float FreeShotWorth = 4;

int Gain(const LevelGoal& goal, const ShotOutcome& outcome) {
    return Match(
        goal.kind, [&](CollectBubblesGoal colored) { return outcome.colors[colored.Type]; },
        [&](CollectRandomBubblesGoal random) { return outcome.colors[random.ConcreteType]; },
        [&](CollectCollectablesGoal) { return outcome.collectables; },
        [&](CollectLeavesGoal) { return outcome.leaves; }, [&](CollectTicketsGoal) { return outcome.tickets; });
}

/// Rates shots on the board as it stands.
class Judge final {
public:
    explicit Judge(const Playfield& field) : _field(field), _board(field.Board()) {}

    [[nodiscard]] float Rate(Slot slot, std::optional<ColorBubbleType> color) const {
        // Shoot changes the model, so it gets a copy. `_board` stays as it was for RateParking and
        // for the next rating.
        BoardModel after = _board;
        const ShotOutcome outcome = after.Shoot(slot, color);
        float worth = static_cast<float>(outcome.removed) + RevealWorth * static_cast<float>(outcome.revealed);
        for (const LevelGoal& goal : _field.Info().Goals) worth += WorthFor(goal, outcome);
        // `color` is dereferenced here, so this relies on a groupSize above zero only for shots
        // that have a colour.
        if (outcome.groupSize > 0) worth += RateParking(slot, *color, outcome.groupSize);
        return worth - Burial(after);
    }

private:
    [[nodiscard]] float WorthFor(const LevelGoal& goal, const ShotOutcome& outcome) const {
        if (goal.As<CollectTicketsGoal>()) return TicketWorth * static_cast<float>(outcome.tickets);
        // Progress beyond the goal earns nothing: with 2 bubbles missing, a shot that clears 5 of
        // that colour adds 3 * 2 = 6. The clamp to zero keeps an overfilled goal from counting
        // against a shot.
        const int missing = std::max(goal.Amount() - goal.Collected(_field.State()), 0);
        const bool isItem = goal.As<CollectCollectablesGoal>() || goal.As<CollectLeavesGoal>();
        return (isItem ? GoalItemWorth : GoalColorWorth) * static_cast<float>(std::min(Gain(goal, outcome), missing));
    }

    /// A bubble that pops nothing is best beside its own colour, and where it covers few others.
    [[nodiscard]] float RateParking(Slot slot, ColorBubbleType color, int groupSize) const {
        // A pair with two neighbours of other colours rates 1 - 0.6 = 0.4; a lone bubble in the
        // same place rates -1.6.
        float worth = groupSize > 1 ? PairWorth : -PairWorth;
        for (const Slot neighbour : Hex::Neighbours(slot)) {
            const BoardModel::Cell& cell = _board.At(neighbour);
            if (cell.kind == Kind::Color && cell.color != color) worth -= 0.3f;
        }
        return worth;
    }

    /// How much stands between the launcher and the fish and leaves that are still needed.
    [[nodiscard]] float Burial(const BoardModel& board) const {
        constexpr float perBubble = 0.25f;
        const bool wantsFish = _field.Info().HasGoal<CollectCollectablesGoal>();
        const std::vector<Slot> occupied = board.Occupied();
        int obstacles = 0;
        // A target counts itself and whatever sits in its row or a higher-numbered one, at most
        // one column away. For a leaf at row 3, column 4, bubbles at (5, 5) and (6, 4) count and
        // (5, 6) does not, so the cost is 3 * 0.25 = 0.75. A bubble in front of two targets counts
        // twice.
        for (const Slot target : occupied) {
            if (!board.At(target).hasLeaf && (!wantsFish || board.At(target).kind != Kind::Fish)) continue;
            obstacles += static_cast<int>(std::ranges::count_if(occupied,
                [target](Slot slot) { return slot.Row >= target.Row && std::abs(slot.Column - target.Column) <= 1; }));
        }
        return perBubble * static_cast<float>(obstacles);
    }

    const Playfield& _field;
    BoardModel _board;
};

} // namespace

bool ShotPlanner::CanPlan(const Playfield& field) {
    const PlayerBubbles& deck = field.Deck();
    return field.CanPlayerShoot() && !field.Logic().IsResolving() && deck.CurrentBubble() &&
           (deck.IsAtRest() || deck.IsSpecialBubbleActive());
}

PlannedShot ShotPlanner::Plan(const Playfield& field) const {
    const PlayerBubbles& deck = field.Deck();
    const Judge judge(field);
    std::vector<ShotPath> paths = FindShotPaths(field);
    // A fan is half a degree wide per sampled angle, so the default minimum of 1 drops slots that
    // no two neighbouring angles reach.
    std::erase_if(paths, [this](const ShotPath& path) { return path.tolerance < _minTolerance; });

    PlannedShot best;
    float bestWorth = -std::numeric_limits<float>::infinity();
    const auto consider = [&](Preparation preparation, Bubble* bubble, float bonus = 0) {
        // No bubble, or one that is not a ColorBubble, is rated as a shot without colour.
        const auto* colored = As<ColorBubble>(bubble);
        for (const ShotPath& path : paths) {
            const float worth = bonus + judge.Rate(path.slot, colored ? std::optional(colored->Type()) : std::nullopt);
            // Ties keep the earlier candidate: no preparation wins over a swap, a swap over the
            // orb, and a wide fan over a narrow one.
            if (worth <= bestWorth) continue;
            bestWorth = worth;
            best = {preparation, path.angle};
        }
    };

    consider(Preparation::None, deck.CurrentBubble());
    // With a special bubble active the deck need not be at rest; then only the current bubble is
    // considered.
    if (deck.IsAtRest() && deck.SecondaryBubble()) consider(Preparation::Swap, deck.SecondaryBubble());
    if (deck.IsAtRest() && deck.Orb().IsFull()) consider(Preparation::ReleaseOrb, nullptr, FreeShotWorth);
    // If no path was left, this is still the default plan: no preparation, at 90 degrees.
    return best;
}

} // namespace Orvak::Tessarin
