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
    _gameWon = _gameLost = false;
    _field.Host().OnGameContinued();
    _field.UnlockInput();
    _field.Deck().OnGameContinued();
}

void GameLogic::Reset() {
    StopAllRoutines();
    _pendingSteps = 0;
    _lastShotBubble = nullptr;
    _waves.Reset();
    _gameState.Reset();
    _gameStarted = _gameWon = _gameLost = false;
}

void GameLogic::HandleMatches(Bubble& shotBubble, Bubble& touchedBubble) {
    Settle(shotBubble, touchedBubble.Slot(), &touchedBubble);
}

void GameLogic::HandleTopRowMatches(Bubble& shotBubble) {
    shotBubble.ForceStop();
    const Board& board = _field.Board();
    Settle(shotBubble, LevelUtils::NearestTopSlot(board.Grid(), board.ToLocal(shotBubble), board.Layout()), nullptr);
}

void GameLogic::Settle(Bubble& shot, Slot against, Bubble* touched) {
    Board& board = _field.Board();
    if (const auto slot = LevelUtils::FindLandingSlot(board.Grid(), against, board.ToLocal(shot), board.Layout())) {
        _lastShotBubble = &shot;
        board.Place(shot, *slot, SnapDuration);
        RunStep(SnapAndResolve({shot, touched}));
        NudgeNeighbours(shot);
        shot.Shake(_field.Deck().LastShotDir(), BubbleHitStrength);
        After(Bubble::ShakeDuration, [this] { _field.Scroll().PerformScroll(); });
    } else {
        ReturnUnplacedShot(shot);
    }
    EndStep();
}

void GameLogic::ReturnUnplacedShot(Bubble& shot) {
    shot.ShowExplosionFx(_field.Fx());
    ReturnToPool(shot.Owner());
    _field.Deck().OnShotResolved(shot);
    _field.Scroll().PerformScroll();
}

void GameLogic::NudgeNeighbours(Bubble& shot) {
    for (const int rows : {-2, -1, 1, 2}) {
        _field.Board().MoveNeighbours(shot, shot.Row() + rows, BubbleHitStrength / static_cast<float>(std::abs(rows)));
    }
}

Task<> GameLogic::SnapAndResolve(Landing landing) {
    Bubble& shot = *landing.shot.Get();
    co_await Seconds(SnapDuration);
    // A wave of an earlier shot may have taken the bubble meanwhile.
    if (landing.shot.IsOnBoard()) RunPostShootingLogic(shot, landing.touched);
    _field.Deck().OnShotResolved(shot);
}

void GameLogic::RunPostShootingLogic(Bubble& shot, Bubble* touched) {
    SoundPlayer::PlaySoundFx("Bubble");
    if (ResolveTouchedBoosterBubbles(shot)) {
        _destroyer.DestroyBubble(shot);
    } else {
        ResolveTouchedClouds(shot);
        ResolveMatch(shot);
    }
    ResolveSpecialShot(shot, touched);
}

bool GameLogic::ResolveTouchedBoosterBubbles(Bubble& shot) {
    const Level& level = _field.Board().Grid();
    bool found = false;
    for (Bubble* neighbour : LevelUtils::GetNeighbours(level, shot.Slot())) {
        if (auto* booster = As<BoosterBubble>(neighbour)) {
            _waves.DestroyTiles(booster->Resolve(level, &shot), Voids::Keep);
            found = true;
        }
    }
    return found;
}

void GameLogic::ResolveTouchedClouds(const Bubble& shot) {
    for (Bubble* neighbour : LevelUtils::GetNeighbours(_field.Board().Grid(), shot.Slot())) {
        auto* colored = As<ColorBubble>(neighbour);
        if (colored && colored->CoverType() == CoverType::Cloud) _destroyer.RemoveCover(*colored);
    }
}

void GameLogic::ResolveMatch(Bubble& shot) {
    auto* colored = As<ColorBubble>(&shot);
    if (!colored) return;
    const BubbleList group = LevelUtils::GetMatches(_field.Board().Grid(), *colored);
    if (std::ssize(group) >= NumBubblesNeededForMatch) {
        _waves.DestroyTiles(group, Voids::Transform);
    } else {
        CheckGoals();
    }
}

void GameLogic::ResolveSpecialShot(Bubble& shot, Bubble* touched) {
    const Vec2 impact = _field.Board().PositionOf((touched ? *touched : shot).Slot());
    if (As<SpecialBubble>(&shot)) {
        _waves.DestroyTiles(
            LevelUtils::GetNeighboursInRadius(_field.Board().Grid(), shot.Slot(), SpecialBubble::BlastRadius),
            Voids::Keep);
        _field.Fx().Show(_field.Fx().EnergyBubblePool(), impact);
    } else if (auto* bought = As<PurchasableBoosterBubble>(&shot)) {
        ResolveBoughtBooster(*bought, touched, impact);
    } else if (auto* boosted = As<BoosterColorBubble>(&shot)) {
        boosted->EnableBoosterTraits(false);
    }
}

void GameLogic::ResolveBoughtBooster(PurchasableBoosterBubble& shot, Bubble* touched, Vec2 impact) {
    const Level& level = _field.Board().Grid();
    if (!touched) {
        const BubbleList topRow = level.Row(0);
        touched = topRow.empty() ? &shot : topRow.front();
    }
    _waves.DestroyTiles(shot.Resolve(level, *touched), Voids::Keep);
    _destroyer.DestroyBubble(shot);

    FxPool& fx = _field.Fx();
    const bool sweepsRow = shot.Type() == PurchasableBoosterBubbleType::HorizontalBomb;
    fx.Show(
        sweepsRow ? fx.GetBoosterBubbleParticlePool(BoosterBubbleType::HorizontalBomb) : fx.EnergyBubblePool(), impact);
}

void GameLogic::CheckGoals() {
    if (_gameWon || _gameLost) return;

    const auto isComplete = [this](const LevelGoal& goal) { return goal.IsComplete(_gameState); };
    if (std::ranges::all_of(_field.Info().Goals, isComplete)) return Win();

    const PlayerBubbles& deck = _field.Deck();
    if (IsResolving() || deck.NumBubblesLeft() >= 2 || deck.HasBubblesLeftToShoot()) return;
    _gameLost = true;
    EndGame();
    _field.Host().OpenPopupAfterOutOfBubbles();
}

void GameLogic::Win() {
    _gameWon = true;
    EndGame();
    _field.Host().OnLevelWon();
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
    EndStep();
}

void GameLogic::EndStep() {
    if (--_pendingSteps == 0) CheckGoals();
}

} // namespace Orvak::Tessarin
