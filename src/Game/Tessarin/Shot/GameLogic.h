#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Tessarin/Round/GameState.h"
#include "Game/Tessarin/Shot/BubbleDestroyer.h"
#include "Game/Tessarin/Shot/DestructionWaves.h"
#include "Game/Tessarin/Shot/ShotLanding.h"

namespace Orvak::Tessarin {

class Playfield;

/// Decides what a shot does to the board, and when the round is won or lost.
class GameLogic final : public Engine::Component {
public:
    explicit GameLogic(Playfield& field) : _field(field), _waves(field), _destroyer(field) {}

    [[nodiscard]] Tessarin::GameState& GameState() { return _gameState; }
    /// Whether the game accepts shots.
    [[nodiscard]] bool GameStarted() const { return _gameStarted; }
    [[nodiscard]] bool GameWon() const { return _gameWon; }
    [[nodiscard]] bool GameLost() const { return _gameLost; }
    [[nodiscard]] bool IsChainingVoids() const { return _waves.IsChainingVoids(); }
    /// Whether a shot is still in flight or still changing the board.
    [[nodiscard]] bool IsResolving() const { return _pendingSteps > 0; }
    /// One shot flies at a time, over a board that stands still: input stays locked and the board's scroll waits
    /// until it has landed. So every shot is aimed at a board that holds the one before.
    [[nodiscard]] bool IsShotInFlight() const { return _flying.has_value(); }

    void StartGame() { _gameStarted = true; }
    void EndGame() { _gameStarted = false; }
    void RestartGame();
    /// Goes on with a lost round, after extra bubbles were bought.
    void ContinueGame();
    /// Forgets the round and cancels its pending steps.
    void Reset();

    /// A bubble left the launcher, while no other shot flies: where it lands and what it takes are decided now. One
    /// of the next three follows when it stops.
    void HandleShotFired(Bubble& shotBubble);
    /// The shot has come to where it was going to land.
    void HandleLanding(Bubble& shotBubble);
    /// The shot has met a bubble of the board before it came to where it was going to land: the board moved under
    /// it, or it was never going to come down to the board.
    void HandleMatches(Bubble& shotBubble, Bubble& touchedBubble);
    void HandleTopRowMatches(Bubble& shotBubble);

    void CheckGoals();

    /// Runs a timed step of a shot's resolution. The round cannot be lost before it has ended.
    void RunStep(Task<> step) { StartRoutine(Track(StartRoutine(std::move(step)))); }

    [[nodiscard]] DestructionWaves& Waves() { return _waves; }
    [[nodiscard]] BubbleDestroyer& Destroyer() { return _destroyer; }

private:
    struct Flying {
        BubbleRef shot;
        std::optional<ShotLanding> landing;
        ShotPlan plan;
    };

    /// What is decided for the shot; null if it has not been fired.
    Flying* Find(const Bubble& shot);
    /// Decides again for a shot that stopped elsewhere than it was going to.
    void Redecide(Flying& flying, Slot against, Bubble* touched);
    void Settle(Flying flying);
    void ReturnUnplacedShot(Bubble& shot);
    Task<> SnapAndResolve(Bubble& shot, ShotLanding landing, ShotPlan plan);
    void NudgeNeighbours(Bubble& shot);
    void RunPostShootingLogic(Bubble& shot, Bubble* touched, ShotPlan plan);
    void ShowSpecialShot(Bubble& shot, Bubble* touched);
    void Win();
    Task<> Track(Task<> step);
    void EndStep();

    Playfield& _field;
    Tessarin::GameState _gameState;
    DestructionWaves _waves;
    BubbleDestroyer _destroyer;
    std::optional<Flying> _flying;
    int _pendingSteps = 0;
    bool _gameStarted = false;
    bool _gameWon = false;
    bool _gameLost = false;
};

} // namespace Orvak::Tessarin
