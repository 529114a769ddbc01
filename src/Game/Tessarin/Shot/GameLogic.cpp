/*
 * Carries a shot from firing to its outcome and judges whether the round is won or lost.
 * HandleShotFired predicts the landing and has the waves decide a plan for it; the landing
 * handlers end the flight through Settle, which places the shot and starts that plan.
 * HandleMatches and HandleTopRowMatches decide anew first, from where the shot actually met
 * something. `_pendingSteps` counts the flight and the tracked routines, and when it falls to 0,
 * EndStep checks the goals.
 */
#include "Game/Tessarin/Shot/GameLogic.h"

#include "Base/Runtime.h"
#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Board/GameScroll.h"
#include "Game/Tessarin/Board/LevelUtils.h"
#include "Game/Tessarin/Bubbles/BoosterBubbles.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Core/GameplayConstants.h"
#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Effects/FxPool.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Round/RoundHost.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"

namespace Orvak::Tessarin {
namespace {

using namespace GameplayConstants;

constexpr float SnapDuration = 0.05f;

} // namespace

void GameLogic::RestartGame() {
    _field.Host().OnGameRestarted();
    _field.Host().InitializeLevel();
    _gameStarted = true;
}

void GameLogic::ContinueGame() {
    _gameStarted = true;
    // CheckGoals returns at once while either flag is set, so both are cleared for the continued
    // round to be judged again.
    _gameWon = _gameLost = false;
    _field.Host().OnGameContinued();
    _field.UnlockInput();
    _field.Deck().OnGameContinued();
}

void GameLogic::Reset() {
    // Routines stop before the counter is zeroed; one that ran on would still call EndStep and
    // take it below 0.
    StopAllRoutines();
    _pendingSteps = 0;
    _flying.reset();
    _waves.Reset();
    _gameState.Reset();
    _gameStarted = _gameWon = _gameLost = false;
}

void GameLogic::HandleShotFired(Bubble& shotBubble) {
    // This count stands for the flight itself and is given back at the end of Settle. Waves of an
    // earlier shot that finish meanwhile therefore do not bring the counter to 0.
    ++_pendingSteps;
    const Board& board = _field.Board();
    Flying& flying = _flying.emplace(Flying{.shot = shotBubble});
    // It stops at what can be seen, also at bubbles that an earlier shot's waves have yet to take.
    flying.landing = FindLanding(board.Grid(), board.Layout(), board.Owner().Position(), shotBubble.Path());
    // A shot that would never come down to the board is left to meet what it meets.
    if (!flying.landing) return;
    // A landing can lack a slot. No plan is decided then, and Settle bursts the shot.
    if (flying.landing->slot) {
        flying.plan = _waves.Decide(shotBubble, *flying.landing->slot, flying.landing->Touched());
    }
    shotBubble.LandAfter(flying.landing->steps);
}

void GameLogic::HandleLanding(Bubble& shotBubble) {
    Flying* flying = Find(shotBubble);
    // Settle empties `_flying`, so a further report about the same shot finds nothing and is
    // ignored.
    if (!flying) return;
    Settle(std::move(*flying));
}

void GameLogic::HandleMatches(Bubble& shotBubble, Bubble& touchedBubble) {
    Flying* flying = Find(shotBubble);
    if (!flying) return;
    Redecide(*flying, touchedBubble.Slot(), &touchedBubble);
}

void GameLogic::HandleTopRowMatches(Bubble& shotBubble) {
    Flying* flying = Find(shotBubble);
    if (!flying) return;
    shotBubble.ForceStop();
    const Board& board = _field.Board();
    Redecide(*flying, LevelUtils::NearestTopSlot(board.Grid(), board.ToLocal(shotBubble), board.Layout()), nullptr);
}

GameLogic::Flying* GameLogic::Find(const Bubble& shot) {
    return _flying && _flying->shot.Get() == &shot ? &*_flying : nullptr;
}

void GameLogic::Redecide(Flying& flying, Slot against, Bubble* touched) {
    Bubble& shot = *flying.shot.Get();
    // What was decided for where it was going has not begun, and no shot has been decided after it.
    if (flying.landing && flying.landing->slot) _waves.Withdraw(flying.plan);
    const Board& board = _field.Board();
    const auto slot = LevelUtils::FindLandingSlot(board.Grid(), against, board.ToLocal(shot), board.Layout());
    // The new landing replaces the predicted one whole, so a bubble touched only in the prediction
    // is forgotten.
    flying.landing = ShotLanding{.slot = slot};
    if (touched) flying.landing->touched = *touched;
    flying.plan = slot ? _waves.Decide(shot, *slot, touched) : ShotPlan();
    Settle(std::move(flying));
}

void GameLogic::Settle(Flying flying) {
    // The parameter is taken by value because this destroys the stored flight that the callers
    // moved it from.
    _flying.reset();
    Bubble& shot = *flying.shot.Get();
    const auto slot = flying.landing->slot;
    // The slot was free on the board that the shot was aimed at, and only a shot fills a free slot; should another
    // bubble hold it all the same, the shot bursts as one that found no slot.
    if (slot && _field.Board().Place(shot, *slot, SnapDuration)) {
        RunStep(SnapAndResolve(shot, std::move(*flying.landing), std::move(flying.plan)));
        NudgeNeighbours(shot);
        shot.Shake(_field.Deck().LastShotDir(), BubbleHitStrength);
        After(Bubble::ShakeDuration, [this] { _field.Scroll().PerformScroll(); });
    } else {
        // Only a landing with a slot had a plan decided for it, so only then is there one to
        // withdraw.
        if (slot) _waves.Withdraw(flying.plan);
        ReturnUnplacedShot(shot);
    }
    // The flight's count is given back last. Given back earlier, it could reach 0 and have the
    // goals checked while this shot was still unresolved.
    EndStep();
}

void GameLogic::ReturnUnplacedShot(Bubble& shot) {
    shot.ShowExplosionFx(_field.Fx());
    ReturnToPool(shot.Owner());
    _field.Deck().OnShotResolved(shot);
    _field.Scroll().PerformScroll();
}

void GameLogic::NudgeNeighbours(Bubble& shot) {
    // The push weakens with distance: rows one away get the full strength, rows two away half of
    // it. The shot's own row is left out.
    for (const int rows : {-2, -1, 1, 2}) {
        _field.Board().MoveNeighbours(shot, shot.Row() + rows, BubbleHitStrength / static_cast<float>(std::abs(rows)));
    }
}

Task<> GameLogic::SnapAndResolve(Bubble& shot, ShotLanding landing, ShotPlan plan) {
    co_await Seconds(SnapDuration);
    // The first steps of the plan run at once, and may pop the shot.
    RunPostShootingLogic(shot, landing.Touched(), std::move(plan));
    _field.Deck().OnShotResolved(shot);
}

void GameLogic::RunPostShootingLogic(Bubble& shot, Bubble* touched, ShotPlan plan) {
    SoundPlayer::PlaySoundFx("Bubble");
    RunStep(_waves.Play(std::move(plan)));
    ShowSpecialShot(shot, touched);
}

void GameLogic::ShowSpecialShot(Bubble& shot, Bubble* touched) {
    FxPool& fx = _field.Fx();
    const Vec2 impact = _field.Board().PositionOf((touched ? *touched : shot).Slot());
    if (As<SpecialBubble>(&shot)) {
        fx.Show(fx.EnergyBubblePool(), impact);
    } else if (auto* bought = As<PurchasableBoosterBubble>(&shot)) {
        const bool sweepsRow = bought->Type() == PurchasableBoosterBubbleType::HorizontalBomb;
        fx.Show(sweepsRow ? fx.GetBoosterBubbleParticlePool(BoosterBubbleType::HorizontalBomb) : fx.EnergyBubblePool(),
            impact);
    } else if (auto* boosted = As<BoosterColorBubble>(&shot)) {
        boosted->EnableBoosterTraits(false);
    }
}

void GameLogic::CheckGoals() {
    if (_gameWon || _gameLost) return;

    const auto isComplete = [this](const LevelGoal& goal) { return goal.IsComplete(_gameState); };
    // The win is tested before the loss, so a goal met with the last bubble still wins. An empty
    // list of goals counts as complete.
    if (std::ranges::all_of(_field.Info().Goals, isComplete)) return Win();

    const PlayerBubbles& deck = _field.Deck();
    // Running out of bubbles is not yet a loss while steps are resolving, since they may still
    // complete a goal. EndStep brings the check back here when the last one ends.
    if (IsResolving() || deck.NumBubblesLeft() >= 2 || deck.HasBubblesLeftToShoot()) return;
    _gameLost = true;
    EndGame();
    _field.Host().OpenPopupAfterOutOfBubbles();
}

void GameLogic::Win() {
    // Set before anything else, because later steps call CheckGoals again and would otherwise win
    // the round a second time.
    _gameWon = true;
    EndGame();
    _field.Host().OnLevelWon();
    // With 5 bubbles left the deck plays its closing sequence and no popup is opened here; with 1
    // or 0 the win popup is requested directly.
    if (_field.Deck().NumBubblesLeft() >= 2) {
        _field.Host().OpenLevelCompletedAnimation();
        _field.Deck().PlayEndOfGameSequence();
    } else {
        _field.Host().OpenWinPopupAsync();
    }
}

Task<> GameLogic::Track(Task<> step) {
    ++_pendingSteps;
    co_await WhenAny(step);
    Guarded([&] { step.Result(); });
    // This pairs with the increment above and stands outside the guarded call. A step never
    // counted off would keep the counter above 0, and EndStep would no longer reach CheckGoals.
    EndStep();
}

void GameLogic::EndStep() {
    if (--_pendingSteps == 0) CheckGoals();
}

} // namespace Orvak::Tessarin
