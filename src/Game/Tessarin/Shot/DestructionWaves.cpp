#include "Game/Tessarin/Shot/DestructionWaves.h"

#include "Base/Log.h"
#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Board/GameScroll.h"
#include "Game/Tessarin/Board/LevelUtils.h"
#include "Game/Tessarin/Bubbles/BoosterBubbles.h"
#include "Game/Tessarin/Bubbles/BubbleFactory.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Bubbles/ObstacleBubbles.h"
#include "Game/Tessarin/Core/GameplayConstants.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Shot/GameLogic.h"

namespace Orvak::Tessarin {
namespace {

using namespace GameplayConstants;

constexpr float PopInterval = 0.1f;
constexpr float SwellDuration = 0.04f;
constexpr int MaxRingRadius = 20;

BubbleList StillOnBoard(const std::vector<BubbleRef>& refs) {
    BubbleList bubbles;
    for (const BubbleRef& ref : refs) {
        if (ref.IsOnBoard()) bubbles.push_back(ref.Get());
    }
    return bubbles;
}

/// An iron blocker stays, and a bubble under ice only loses the ice.
bool WillPop(Bubble& bubble) {
    const auto* colored = As<ColorBubble>(&bubble);
    return bubble.CanBeDestroyed() && !(colored && colored->CoverType() == CoverType::Ice);
}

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

} // namespace

void DestructionWaves::DestroyTiles(BubbleList bubbles, Voids voids) {
    std::erase_if(bubbles, [](const Bubble* bubble) { return !bubble->IsOnBoard(); });
    BeginWave(bubbles);
    const BubbleList ordered = SimulatedRingExplodeBubbles(std::move(bubbles));
    if (!ordered.empty()) ++_runningWaves;
    ForeseeLeaving(ordered, voids);
    RingExplodeBubbles(ordered, voids);
    UpdateAvailableColors();
}

bool DestructionWaves::IsExploding(const Bubble& bubble) const {
    return std::ranges::any_of(_currentExplodingBubbles, [&](const BubbleRef& ref) { return ref.Get() == &bubble; });
}

void DestructionWaves::AddNewBubble(ColorBubble& bubble) {
    _newBubbles.emplace_back(bubble);
    if (std::ssize(LevelUtils::GetMatches(_field.Board().Grid(), bubble)) >= NumBubblesNeededForMatch) {
        _shouldChainVoids = true;
    }
}

void DestructionWaves::Reset() {
    _currentExplodingBubbles.clear();
    _newBubbles.clear();
    _leaving.clear();
    _shouldChainVoids = false;
    _voidCounter = 0;
    _runningWaves = 0;
}

void DestructionWaves::BeginWave(const BubbleList& bubbles) {
    _field.Deck().FillEnergyOrb();
    _currentExplodingBubbles.clear();
    for (Bubble* bubble : bubbles) _currentExplodingBubbles.emplace_back(*bubble);
}

void DestructionWaves::ForeseeLeaving(const BubbleList& wave, Voids voids) {
    const Level& grid = _field.Board().Grid();
    const auto isBeside = [&](const Bubble& bubble, BlockerBubbleType type) {
        return std::ranges::any_of(LevelUtils::GetNeighbours(grid, bubble.Slot()),
            [&](Bubble* neighbour) { return IsBlocker(neighbour, type); });
    };
    BubbleList gone = StillOnBoard(_leaving);
    // Popped bubbles whose colour a void beside them takes up, so that it stays on the board.
    BubbleList passedOn;
    // What the wave pops sets off more: the blasts of its boosters, and the stones beside its colour bubbles.
    std::vector<std::pair<Bubble*, Voids>> next;
    for (Bubble* bubble : wave) next.emplace_back(bubble, voids);
    while (!next.empty()) {
        const auto [bubble, turnsVoids] = next.back();
        next.pop_back();
        if (!bubble->IsOnBoard() || Contains(gone, bubble) || !WillPop(*bubble)) continue;
        gone.push_back(bubble);
        if (auto* booster = As<BoosterBubble>(bubble)) {
            for (Bubble* hit : booster->Resolve(grid, _field.Logic().LastShotBubble()))
                next.emplace_back(hit, Voids::Transform);
        } else if (As<ColorBubble>(bubble)) {
            for (Bubble* neighbour : LevelUtils::GetNeighbours(grid, bubble->Slot())) {
                if (IsBlocker(neighbour, BlockerBubbleType::Stone)) next.emplace_back(neighbour, Voids::Keep);
            }
            if (turnsVoids == Voids::Transform && isBeside(*bubble, BlockerBubbleType::VoidBubble))
                passedOn.push_back(bubble);
        }
    }
    // Then what hangs loose falls.
    Level rest = grid;
    for (const Bubble* bubble : gone) rest.SetTile(bubble->Slot(), nullptr);
    for (const BubbleList& island : LevelUtils::FindFloatingIslands(rest)) {
        if (!HangsOnSticky(island)) gone.insert(gone.end(), island.begin(), island.end());
    }
    _leaving.clear();
    for (Bubble* bubble : gone) {
        if (!Contains(passedOn, bubble)) _leaving.emplace_back(*bubble);
    }
}

void DestructionWaves::UpdateAvailableColors() {
    // The bubbles of a wave leave one by one; the launcher must not deal a colour whose last bubbles are on their way.
    std::erase_if(_leaving, [](const BubbleRef& bubble) { return !bubble.IsOnBoard(); });
    _field.Factory().PostLevelInitialize(_field.Board().Grid(), StillOnBoard(_leaving));
}

BubbleList DestructionWaves::SimulatedRingExplodeBubbles(BubbleList bubbles) const {
    const Slot center = _field.Logic().LastShotBubble()->Slot();
    BubbleList ordered;
    for (int radius = 0; radius < MaxRingRadius && !bubbles.empty(); ++radius) {
        for (Bubble* bubble : LevelUtils::GetRing(_field.Board().Grid(), center, radius)) {
            if (std::erase(bubbles, bubble) > 0) ordered.push_back(bubble);
        }
    }
    if (!bubbles.empty()) LogUnreached(bubbles);
    return ordered;
}

void DestructionWaves::RingExplodeBubbles(const BubbleList& bubbles, Voids voids) {
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const float delay = PopInterval * static_cast<float>(i);
        _field.Logic().RunStep(ExplodeInTurn(*bubbles[i], delay, voids, i + 1 == bubbles.size()));
    }
}

Task<> DestructionWaves::ExplodeInTurn(BubbleRef bubble, float delay, Voids voids, bool isLast) {
    GameLogic& logic = _field.Logic();
    if (delay > 0) co_await logic.Seconds(delay);

    const bool pops = bubble.IsOnBoard() && bubble.Get()->CanBeDestroyed();
    auto* colored = pops ? As<ColorBubble>(bubble.Get()) : nullptr;
    if (colored && colored->CoverType() != CoverType::Ice) colored->Explode();
    // Even a wave with nothing to pop must not end inside the call that starts it.
    if (pops || delay == 0) co_await logic.Seconds(SwellDuration);

    if (pops && bubble.IsOnBoard()) logic.Destroyer().DestroyBubble(*bubble.Get(), voids);
    if (isLast) FinishWave();
}

void DestructionWaves::FinishWave() {
    // Voids that the wave turned may have brought back a colour.
    UpdateAvailableColors();
    _field.Logic().RunStep(RemoveFloatingBubbles());
    _field.Scroll().PerformScroll();
    if (!std::exchange(_shouldChainVoids, false)) return;
    _field.LockInput();
    ++_voidCounter;
    _field.Logic().RunStep(ChainVoids());
}

Task<> DestructionWaves::RemoveFloatingBubbles() {
    const std::vector<BubbleRef> loose = FindLooseBubbles();
    if (loose.empty()) {
        co_await _field.Logic().NextFrame();
        _field.Logic().CheckGoals();
    } else {
        for (const BubbleRef& bubble : loose) bubble.Get()->PrepareToFall(_field.Fx());
        co_await _field.Logic().Seconds(FloatingIslandsRemovalDelay);
        DropTiles(loose);
    }
    // Once every wave is over, whatever was foreseen and is still there stays, and counts again.
    if (--_runningWaves > 0) co_return;
    _leaving.clear();
    UpdateAvailableColors();
}

std::vector<BubbleRef> DestructionWaves::FindLooseBubbles() const {
    std::vector<BubbleRef> loose;
    for (const BubbleList& island : LevelUtils::FindFloatingIslands(_field.Board().Grid())) {
        if (HangsOnSticky(island)) continue;
        for (Bubble* bubble : island) loose.emplace_back(*bubble);
    }
    return loose;
}

void DestructionWaves::DropTiles(const std::vector<BubbleRef>& bubbles) {
    const BubbleList dropped = StillOnBoard(bubbles);
    BeginWave(dropped);
    for (Bubble* bubble : dropped) _field.Logic().Destroyer().DestroyBubbleFalling(*bubble);
    UpdateAvailableColors();
    _field.Logic().CheckGoals();
    _field.Scroll().PerformScroll();
}

Task<> DestructionWaves::ChainVoids() {
    co_await _field.Logic().Seconds(VoidChainSpeed);

    BubbleList handled;
    for (Bubble* bubble : StillOnBoard(std::exchange(_newBubbles, {}))) {
        BubbleList pop = LevelUtils::GetMatches(_field.Board().Grid(), *As<ColorBubble>(bubble));
        std::erase_if(pop, [&](const Bubble* member) { return Contains(handled, member); });
        handled.insert(handled.end(), pop.begin(), pop.end());
        if (std::ssize(pop) >= NumBubblesNeededForMatch) DestroyTiles(std::move(pop), Voids::Transform);
    }

    co_await _field.Logic().Seconds(VoidChainFinishDelay);
    if (--_voidCounter == 0) _field.UnlockInput();
}

} // namespace Orvak::Tessarin
