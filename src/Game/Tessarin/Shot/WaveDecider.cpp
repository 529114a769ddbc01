/*
 * Plays out a shot's whole effect at once on a copy of the grid and returns it as a list of timed
 * steps. Decide places the shot and ResolveShot starts the waves; these queue their pops through
 * After, and the loop in Decide runs the queue in time order, moving _now forward, until it is
 * empty. Bubbles that go are taken out of the _decided grid, and Record notes the step.
 * Overlapping outcomes build on that same grid, while _before keeps a copy to return to for each.
 */
#include "Game/Tessarin/Shot/WaveDecider.h"

#include "Base/Log.h"
#include "Engine/Scene/Object.h"
#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Board/LevelUtils.h"
#include "Game/Tessarin/Bubbles/BoosterBubbles.h"
#include "Game/Tessarin/Bubbles/BubbleFactory.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Bubbles/ObstacleBubbles.h"
#include "Game/Tessarin/Core/GameplayConstants.h"
#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Round/Playfield.h"

namespace Orvak::Tessarin {
namespace {

using namespace GameplayConstants;
using Kind = WaveStep::Kind;

constexpr float PopInterval = 0.1f;
constexpr float SwellDuration = 0.04f;
constexpr int MaxRingRadius = 20;
/// Less than a frame: a step that waits for the next frame.
constexpr float NextFrame = 0.001f;

// An island of two or more bubbles with a sticky one among them stays up. A sticky bubble on its
// own does not, and DropTiles pops it.
bool HangsOnSticky(const BubbleList& island) {
    const auto isSticky = [](Bubble* bubble) { return IsBlocker(bubble, BlockerBubbleType::StickyBubble); };
    return island.size() > 1 && std::ranges::any_of(island, isSticky);
}

void LogUnreached(const BubbleList& bubbles) {
    Log::Info("This should never happen. Aborting loop.");
    Log::Info("{}", bubbles.size());
    for (const Bubble* bubble : bubbles)
        Log::Info("{} ({}, {})", bubble->Owner().Name(), bubble->Row(), bubble->Column());
}

// The steps are played later, when a bubble may be gone, so they hold refs rather than pointers.
std::vector<BubbleRef> Refs(const BubbleList& bubbles) {
    std::vector<BubbleRef> refs;
    for (Bubble* bubble : bubbles) refs.emplace_back(*bubble);
    return refs;
}

} // namespace

// With no outcome still open, deciding starts from the live board; otherwise it goes on from the
// grid the previous shot leaves.
ShotPlan WaveDecider::Decide(Bubble& shot, Slot slot, Bubble* touched) {
    if (_before.empty()) {
        _decided.grid = _field.Board().Grid();
        _decided.thawed.clear();
    }
    const ShotPlan outcome{.id = ++_lastId};
    // Copied before the shot is placed, so that Withdraw also takes the shot itself off the grid.
    _before.emplace_back(outcome.id, _decided);

    Level& grid = _decided.grid;
    while (slot.Row >= grid.Rows()) grid.AddBottomRow();
    Board::Assign(shot, slot);
    grid.SetTile(slot, &shot);

    _shot = &shot;
    _now = 0;
    _marked.clear();
    _currentExplodingBubbles.clear();
    ResolveShot(shot, touched);
    while (!_pending.empty()) {
        // Taken out before it runs, because run may push new steps into the queue.
        Pending next = _pending.top();
        _pending.pop();
        _now = next.at;
        next.run();
    }
    // A step that waits for the next frame comes after those of its moment.
    std::ranges::stable_sort(_steps, {}, &WaveStep::at);
    // _before holds at least this outcome here, so Future is the grid that this shot leaves.
    _field.Factory().PostLevelInitialize(Future());
    return {outcome.id, std::exchange(_steps, {})};
}

// Later outcomes were decided on a grid that included this one, so their copies are dropped along
// with it. A plan that has ended or was already withdrawn is no longer in _before and changes
// nothing.
void WaveDecider::Withdraw(const ShotPlan& outcome) {
    const auto before = std::ranges::find(_before, outcome.id, &std::pair<int, Decision>::first);
    if (before == _before.end()) return;
    _decided = std::move(before->second);
    _before.erase(before, _before.end());
    // Bubbles made for voids exist from the moment of deciding, so those of a withdrawn plan go
    // back to the pool.
    for (const WaveStep& step : outcome.steps) {
        if (step.made && step.made->Get()) ReturnToPool(step.made->Get()->Owner());
    }
    _field.Factory().PostLevelInitialize(Future());
}

// Once the last open outcome ends, Future and the next Decide turn to the live board again.
void WaveDecider::Ended(int planId) {
    std::erase_if(_before, [&](const auto& before) { return before.first == planId; });
}

const Level& WaveDecider::Future() const {
    return _before.empty() ? _field.Board().Grid() : _decided.grid;
}

// _lastId runs on, so a plan from before the reset cannot be mistaken for a newer one.
void WaveDecider::Reset() {
    _decided = {};
    _before.clear();
    _pending = {};
    _steps.clear();
}

// Counts from the simulated moment, not from real time. _order keeps steps that fall on the same
// moment in the order they were queued.
void WaveDecider::After(float seconds, std::function<void()> run) {
    _pending.push({_now + seconds, _order++, std::move(run)});
}

// The reference is valid only until the next Record, which may move the vector's elements.
WaveStep& WaveDecider::Record(WaveStep::Kind kind, Bubble* bubble) {
    WaveStep& step = _steps.emplace_back(WaveStep{.at = _now, .kind = kind});
    if (bubble) step.bubble = *bubble;
    return step;
}

// A bubble is left while its slot in the decided grid still holds it; a popped one finds null
// there, or the bubble that took its place.
bool WaveDecider::IsLeft(const Bubble* bubble) const {
    return bubble && _decided.grid.GetTile(bubble->Slot()) == bubble;
}

// Deciding does not change the bubble's own cover, so ice that an earlier step took off is looked
// up in thawed.
bool WaveDecider::HasIce(Bubble& bubble) const {
    const auto* colored = As<ColorBubble>(&bubble);
    return colored && colored->CoverType() == CoverType::Ice && !Contains(_decided.thawed, &bubble);
}

BubbleList WaveDecider::StillLeft(const std::vector<BubbleRef>& refs) const {
    BubbleList bubbles;
    for (const BubbleRef& ref : refs) {
        if (IsLeft(ref.Get())) bubbles.push_back(ref.Get());
    }
    return bubbles;
}

// Boosters beside the shot go first and use it up, so no colour match is looked for. The second
// part, for special and bought bubbles, runs in either case.
void WaveDecider::ResolveShot(Bubble& shot, Bubble* touched) {
    const Level& grid = _decided.grid;
    bool touchedBooster = false;
    for (Bubble* neighbour : LevelUtils::GetNeighbours(grid, shot.Slot())) {
        if (auto* booster = As<BoosterBubble>(neighbour)) {
            DestroyTiles(booster->Resolve(grid, &shot), Voids::Keep);
            touchedBooster = true;
        }
    }
    if (touchedBooster) {
        DestroyBubble(shot, Voids::Transform);
    } else if (auto* colored = As<ColorBubble>(&shot)) {
        Record(Kind::Clouds, &shot);
        const BubbleList group = LevelUtils::GetMatches(grid, *colored);
        if (std::ssize(group) >= NumBubblesNeededForMatch) {
            DestroyTiles(group, Voids::Transform);
        } else {
            Record(Kind::CheckGoals);
            DropIfLoose(shot);
        }
    } else {
        Record(Kind::Clouds, &shot);
    }

    if (As<SpecialBubble>(&shot)) {
        DestroyTiles(LevelUtils::GetNeighboursInRadius(grid, shot.Slot(), SpecialBubble::BlastRadius), Voids::Keep);
    } else if (auto* bought = As<PurchasableBoosterBubble>(&shot)) {
        // A bought booster that reached the top acts on the first bubble of the top row, or on
        // itself if that row is empty.
        if (!touched) {
            const BubbleList topRow = grid.Row(0);
            touched = topRow.empty() ? &shot : topRow.front();
        }
        DestroyTiles(bought->Resolve(grid, *touched), Voids::Keep);
        DestroyBubble(shot, Voids::Transform);
    }
}

// Needed only for a shot without a match, since a wave looks for loose islands itself in
// FinishWave.
void WaveDecider::DropIfLoose(Bubble& shot) {
    // It came to rest against bubbles that an earlier shot's waves are taking away, and goes with them.
    for (const BubbleList& island : LevelUtils::FindFloatingIslands(_decided.grid)) {
        if (!Contains(island, &shot) || HangsOnSticky(island)) continue;
        Record(Kind::PrepareDrop).bubbles = Refs(island);
        After(FloatingIslandsRemovalDelay, [this, island] { DropTiles(island); });
    }
}

// Bubbles start 0.1 s apart and pop 0.04 s later: three of them pop at 0.04, 0.14 and 0.24 s, and
// the last one finishes the wave. If nothing is left to destroy, the Wave step is recorded but no
// finish is queued.
void WaveDecider::DestroyTiles(BubbleList bubbles, Voids voids) {
    std::erase_if(bubbles, [this](const Bubble* bubble) { return !IsLeft(bubble); });
    Record(Kind::Wave);
    _currentExplodingBubbles = bubbles;
    const BubbleList ordered = SimulatedRingExplodeBubbles(std::move(bubbles));
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const float delay = PopInterval * static_cast<float>(i);
        After(delay, [=, this] { ExplodeInTurn(ordered[i], delay, voids, i + 1 == ordered.size()); });
    }
}

// Orders the wave outwards from the shot, over radii 0 to 19. A bubble that no ring reaches is
// logged and left out of the wave.
BubbleList WaveDecider::SimulatedRingExplodeBubbles(BubbleList bubbles) const {
    BubbleList ordered;
    for (int radius = 0; radius < MaxRingRadius && !bubbles.empty(); ++radius) {
        for (Bubble* bubble : LevelUtils::GetRing(_decided.grid, _shot->Slot(), radius)) {
            if (std::erase(bubbles, bubble) > 0) ordered.push_back(bubble);
        }
    }
    if (!bubbles.empty()) LogUnreached(bubbles);
    return ordered;
}

// Whether the bubble pops is decided at its turn, and IsLeft is asked again after the swell, as
// another step may have taken it meanwhile. The last bubble finishes the wave even if it does not
// pop itself.
void WaveDecider::ExplodeInTurn(Bubble* bubble, float delay, Voids voids, bool isLast) {
    const bool pops = IsLeft(bubble) && bubble->CanBeDestroyed();
    if (pops && As<ColorBubble>(bubble) && !HasIce(*bubble)) Record(Kind::Swell, bubble);
    // Even a wave with nothing to pop must not end inside the step that starts it.
    if (!pops && delay > 0) {
        if (isLast) FinishWave();
        return;
    }
    After(SwellDuration, [=, this] {
        if (pops && IsLeft(bubble)) DestroyBubble(*bubble, voids);
        if (isLast) FinishWave();
    });
}

void WaveDecider::DestroyBubble(Bubble& bubble, Voids voids, const char* sound) {
    // Each bubble goes once per shot, even when several waves or neighbours hit it.
    if (Contains(_marked, &bubble)) return;
    // Ice uses up the hit. The bubble is not marked, so a later hit of the same shot can still pop
    // it.
    if (HasIce(bubble)) {
        _decided.thawed.push_back(&bubble);
        Record(Kind::Thaw, &bubble);
        return;
    }
    _marked.push_back(&bubble);

    if (const auto* colored = As<ColorBubble>(&bubble)) {
        for (Bubble* stone : LevelUtils::GetNeighbours(_decided.grid, bubble.Slot())) {
            // A stone that belongs to the current wave is skipped here, because it has its own
            // turn.
            if (!IsBlocker(stone, BlockerBubbleType::Stone) || Contains(_currentExplodingBubbles, stone)) continue;
            DestroyBubble(*stone, Voids::Transform, "Stone");
        }
        if (voids == Voids::Transform) TransformVoidBubbles(*colored);
    }
    if (auto* booster = As<BoosterBubble>(&bubble)) {
        BubbleList blast = booster->Resolve(_decided.grid, _shot);
        // The rest of the current wave keeps its own turns; only further bubbles join the blast.
        std::erase_if(blast, [this](const Bubble* hit) { return Contains(_currentExplodingBubbles, hit); });
        DestroyTiles(std::move(blast), Voids::Transform);
    }

    Record(Kind::Pop, &bubble).sound = sound;
    // Cleared last, so the neighbours and the booster's blast were worked out with the bubble
    // still in place.
    _decided.grid.SetTile(bubble.Slot(), nullptr);
}

void WaveDecider::TransformVoidBubbles(const ColorBubble& bubble) {
    Board& board = _field.Board();
    std::vector<ColorBubble*> created;
    for (Bubble* hole : LevelUtils::GetNeighbours(_decided.grid, bubble.Slot())) {
        if (!IsBlocker(hole, BlockerBubbleType::VoidBubble) || Contains(_currentExplodingBubbles, hole)) continue;
        // The bubble waits out of sight until its step comes.
        ColorBubble& made = _field.Factory().CreateColorBubble(bubble.Type());
        made.Owner().SetActive(false);
        made.Owner().SetParent(&board.Owner());
        made.Owner().SetLocalPosition(board.PositionOf(hole->Slot()));
        Board::Assign(made, hole->Slot());
        _decided.grid.SetTile(hole->Slot(), &made);
        Record(Kind::Fill, hole).made = made;
        created.push_back(&made);
    }
    // A second loop, so that bubbles filled together count towards each other's groups. The
    // popping bubble is still in the grid too, which is why ChainVoids counts again.
    for (ColorBubble* made : created) {
        _decided.newBubbles.emplace_back(*made);
        if (std::ssize(LevelUtils::GetMatches(_decided.grid, *made)) >= NumBubblesNeededForMatch) {
            _decided.shouldChainVoids = true;
        }
    }
}

// If islands are loose, the goal check is left to DropTiles, after they have fallen.
void WaveDecider::FinishWave() {
    BubbleList loose;
    for (const BubbleList& island : LevelUtils::FindFloatingIslands(_decided.grid)) {
        if (!HangsOnSticky(island)) loose.insert(loose.end(), island.begin(), island.end());
    }
    if (loose.empty()) {
        Record(Kind::CheckGoals).at += NextFrame;
    } else {
        Record(Kind::PrepareDrop).bubbles = Refs(loose);
        After(FloatingIslandsRemovalDelay, [this, loose] { DropTiles(loose); });
    }
    Record(Kind::Scroll);
    // Clearing the flag as it is read lets only one of several overlapping waves start the chain.
    if (!std::exchange(_decided.shouldChainVoids, false)) return;
    Record(Kind::ChainBegins);
    After(VoidChainSpeed, [this] { ChainVoids(); });
}

void WaveDecider::DropTiles(const BubbleList& bubbles) {
    BubbleList dropped = bubbles;
    // Other waves may have taken some of these during the delay before the drop.
    std::erase_if(dropped, [this](const Bubble* bubble) { return !IsLeft(bubble); });
    Record(Kind::Wave);
    _currentExplodingBubbles = dropped;
    for (Bubble* bubble : dropped) {
        if (Contains(_marked, bubble)) continue;
        if (IsBlocker(bubble, BlockerBubbleType::StickyBubble)) {
            // A lone sticky bubble cannot fall, so it pops.
            DestroyBubble(*bubble, Voids::Transform, "Sticky");
            continue;
        }
        // Falling bubbles bypass DestroyBubble, so they set off no boosters, break no stones and
        // fill no voids.
        _marked.push_back(bubble);
        _decided.grid.SetTile(bubble->Slot(), nullptr);
        Record(Kind::Drop, bubble);
    }
    Record(Kind::CheckGoals);
    Record(Kind::Scroll);
}

void WaveDecider::ChainVoids() {
    BubbleList handled;
    // The list is emptied first, so bubbles made by this chain's own pops wait for the next chain.
    for (Bubble* bubble : StillLeft(std::exchange(_decided.newBubbles, {}))) {
        BubbleList pop = LevelUtils::GetMatches(_decided.grid, *As<ColorBubble>(bubble));
        // Two new bubbles in one group would find it twice; the second finds its members handled
        // and starts no wave.
        std::erase_if(pop, [&](const Bubble* member) { return Contains(handled, member); });
        handled.insert(handled.end(), pop.begin(), pop.end());
        if (std::ssize(pop) >= NumBubblesNeededForMatch) DestroyTiles(std::move(pop), Voids::Transform);
    }
    After(VoidChainFinishDelay, [this] { Record(Kind::ChainEnds); });
}

} // namespace Orvak::Tessarin
