#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Tessarin/Round/GameState.h"
#include "Game/Tessarin/Shot/BubbleDestroyer.h"
#include "Game/Tessarin/Shot/DestructionWaves.h"

namespace Orvak::Tessarin {

class Playfield;
class PurchasableBoosterBubble;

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

    void StartGame() { _gameStarted = true; }
    void EndGame() { _gameStarted = false; }
    void RestartGame();
    /// Goes on with a lost round, after extra bubbles were bought.
    void ContinueGame();
    /// Forgets the round and cancels its pending steps.
    void Reset();

    /// A bubble left the launcher. One of the next two follows when it stops.
    void HandleShotFired() { ++_pendingSteps; }
    void HandleMatches(Bubble& shotBubble, Bubble& touchedBubble);
    void HandleTopRowMatches(Bubble& shotBubble);

    void CheckGoals();

    /// Runs a timed step of a shot's resolution. The round cannot be lost before it has ended.
    void RunStep(Task<> step) { StartRoutine(Track(StartRoutine(std::move(step)))); }

    [[nodiscard]] DestructionWaves& Waves() { return _waves; }
    [[nodiscard]] BubbleDestroyer& Destroyer() { return _destroyer; }
    /// The shot that landed last. It keeps its slot and its colour after it has popped.
    [[nodiscard]] Bubble* LastShotBubble() const { return _lastShotBubble; }

private:
    struct Landing {
        BubbleRef shot;
        /// Null when the shot reached the top.
        Bubble* touched = nullptr;
    };

    void Settle(Bubble& shot, Slot against, Bubble* touched);
    void ReturnUnplacedShot(Bubble& shot);
    Task<> SnapAndResolve(Landing landing);
    void NudgeNeighbours(Bubble& shot);
    void RunPostShootingLogic(Bubble& shot, Bubble* touched);
    bool ResolveTouchedBoosterBubbles(Bubble& shot);
    void ResolveTouchedClouds(const Bubble& shot);
    void ResolveMatch(Bubble& shot);
    void ResolveSpecialShot(Bubble& shot, Bubble* touched);
    void ResolveBoughtBooster(PurchasableBoosterBubble& shot, Bubble* touched, Vec2 impact);
    void Win();
    Task<> Track(Task<> step);
    void EndStep();

    Playfield& _field;
    Tessarin::GameState _gameState;
    DestructionWaves _waves;
    BubbleDestroyer _destroyer;
    Bubble* _lastShotBubble = nullptr;
    int _pendingSteps = 0;
    bool _gameStarted = false;
    bool _gameWon = false;
    bool _gameLost = false;
};

} // namespace Orvak::Tessarin
