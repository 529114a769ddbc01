#pragma once

#include "Base/Event.h"
#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"
#include "Game/Tessarin/Levels/LevelInfo.h"

namespace Orvak::Engine {
class Camera;
}

namespace Orvak::Tessarin {

class Board;
class BubbleFactory;
class BubblePool;
class FxPool;
class GameLogic;
class GameScroll;
class GameState;
class PlayerBubbles;
class RoundHost;
class Shooter;
class TicketSpawner;

/// Where the launcher's parts stand in the world.
struct LauncherLayout {
    Vec2 primary;
    Vec2 secondary;
    Vec2 energyOrb;

    static LauncherLayout For(const Rect& view);
};

/// The game proper: the board, the launcher and the rules between them. It knows nothing of the HUD, the popups or the
/// save, so the game screen and the level tools run the very same code.
class Playfield final : public Engine::Component {
public:
    /// The host must live as long as the playfield.
    explicit Playfield(RoundHost& host);
    ~Playfield() override;

    /// `sharedColors` is the order in which random slots get their colours; when it is empty, it receives a new one.
    void BuildLevel(LevelInfo level, std::vector<ColorBubbleType>& sharedColors);
    /// Cancels whatever the round still had to do, takes everything off the board and unlocks input.
    void ClearLevel();

    [[nodiscard]] bool IsInputLocked() const { return _isInputLocked; }
    void LockInput() { _isInputLocked = true; }
    /// Refused while voids pop in a chain, while a shot flies and while a scroll moves the board; each of these
    /// unlocks input itself when it ends.
    void UnlockInput();
    [[nodiscard]] bool CanPlayerShoot() const;

    /// Takes a booster id; counting and paying are the caller's.
    void ApplyBooster(std::string_view type);

    /// The part of the world that the screen shows.
    [[nodiscard]] const Rect& View() const { return _view; }
    [[nodiscard]] const LauncherLayout& Launcher() const { return _launcher; }
    [[nodiscard]] const LevelInfo& Info() const { return _levelInfo; }
    [[nodiscard]] GameState& State() const;

    [[nodiscard]] RoundHost& Host() const { return _host; }
    [[nodiscard]] Engine::Camera& Camera() const { return *_camera; }
    [[nodiscard]] Tessarin::Board& Board() const { return *_board; }
    [[nodiscard]] BubblePool& Pools() const { return *_pools; }
    [[nodiscard]] BubbleFactory& Factory() const { return *_factory; }
    [[nodiscard]] FxPool& Fx() const { return *_fx; }
    [[nodiscard]] GameLogic& Logic() const { return *_logic; }
    [[nodiscard]] GameScroll& Scroll() const { return *_scroll; }
    [[nodiscard]] PlayerBubbles& Deck() const { return *_deck; }
    [[nodiscard]] Tessarin::Shooter& Shooter() const { return *_shooter; }

    Event<> LevelBuilt;

private:
    void OnCreated() override;
    void FitCamera();
    void AssignRandomGoals();

    RoundHost& _host;
    LevelInfo _levelInfo;
    Rect _view;
    LauncherLayout _launcher;
    bool _isInputLocked = false;

    std::unique_ptr<BubblePool> _pools;
    std::unique_ptr<BubbleFactory> _factory;
    std::unique_ptr<FxPool> _fx;
    std::unique_ptr<TicketSpawner> _tickets;

    // On children of this object.
    Engine::Camera* _camera = nullptr;
    Tessarin::Board* _board = nullptr;
    GameLogic* _logic = nullptr;
    GameScroll* _scroll = nullptr;
    PlayerBubbles* _deck = nullptr;
    Tessarin::Shooter* _shooter = nullptr;
};

} // namespace Orvak::Tessarin
