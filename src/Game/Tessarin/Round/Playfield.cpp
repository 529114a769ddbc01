/*
 * Owns the parts of the playing area and joins them into a round. OnCreated makes them once;
 * BuildLevel then fills them for a level and ClearLevel empties them for the next. It also holds
 * the input lock, which other parts ask it to release, and decides whether a shot is allowed.
 */
#include "Game/Tessarin/Round/Playfield.h"

#include "Engine/Scene/Screen.h"
#include "Engine/World/Camera.h"
#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Board/GameScroll.h"
#include "Game/Tessarin/Bubbles/BubbleFactory.h"
#include "Game/Tessarin/Bubbles/BubblePool.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/GameplayConstants.h"
#include "Game/Tessarin/Effects/FxPool.h"
#include "Game/Tessarin/Launcher/InputDetector.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Launcher/Shooter.h"
#include "Game/Tessarin/Round/RoundHost.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Tessarin/Tickets/TicketSpawner.h"

namespace Orvak::Tessarin {

// The launcher sits 22.5% of the view's height above its lower edge, but at least 2.2 units. A
// view 20 high puts it 4.5 up; one 8 high would give 1.8, so 2.2 is used.
LauncherLayout LauncherLayout::For(const Rect& view) {
    // Low on the screen, but with room for the booster bar below it.
    const Vec2 primary{0, view.y + std::max(2.2f, 0.225f * view.height)};
    return {.primary = primary, .secondary = primary + Vec2{-1.2f, -0.45f}, .energyOrb = primary + Vec2{1.22f, -0.45f}};
}

Playfield::Playfield(RoundHost& host) : _host(host) {}

// Defined here because the unique_ptr members need the complete types to delete them.
Playfield::~Playfield() = default;

void Playfield::OnCreated() {
    _camera = &Owner().CreateChild("MainCamera").Add<Engine::Camera>();
    // The order matters: the factory is built on the pools, and the scroll is added to the board's
    // object.
    _pools = std::make_unique<BubblePool>(*this, Owner().CreateChild("BubblePool"));
    _factory = std::make_unique<BubbleFactory>(*_pools);
    _fx = std::make_unique<FxPool>(Owner().CreateChild("FxPool"));
    _tickets = std::make_unique<TicketSpawner>(*this);
    _board = &Owner().CreateChild("Board").Add<Tessarin::Board>(*this);
    _scroll = &_board->Owner().Add<GameScroll>(*this);
    _logic = &Owner().CreateChild("GameLogic").Add<GameLogic>(*this);
    _deck = &Owner().CreateChild("PlayerBubbles").Add<PlayerBubbles>(*this);
    _shooter = &Owner().CreateChild("Shooter").Add<Tessarin::Shooter>(*this);
    _shooter->Owner().Add<InputDetector>(*this);
}

void Playfield::BuildLevel(LevelInfo level, std::vector<ColorBubbleType>& sharedColors) {
    _levelInfo = std::move(level);
    // Comes before AssignRandomGoals, which asks the factory for the colours of random slots.
    _factory->PreLevelInitialize(_levelInfo, sharedColors);
    AssignRandomGoals();
    _board->CreateLevel(_levelInfo);
    // Needs the board's width, so the level must have been created by now.
    FitCamera();
    _factory->PostLevelInitialize(_board->Grid());
    _deck->Initialize();
    _scroll->SetGameInfo();
    State().givenBubblesNumber = _levelInfo.NumBubbles;
    LevelBuilt();
}

void Playfield::ClearLevel() {
    _logic->Reset();
    _scroll->Reset();
    _deck->StopAllRoutines();
    _pools->Reset();
    _fx->Reset();
    _factory->Reset();
    _tickets->Reset();
    // Set directly, since UnlockInput could refuse, and in relax mode it would also notify the
    // tickets.
    _isInputLocked = false;
}

void Playfield::AssignRandomGoals() {
    for (LevelGoal& goal : _levelInfo.Goals) {
        if (auto* random = std::get_if<CollectRandomBubblesGoal>(&goal.kind)) {
            // Turns a random slot into the real colour the factory chose for it, so goal and
            // bubbles agree.
            random->ConcreteType = _factory->ColorOf(random->Type);
        }
    }
}

void Playfield::FitCamera() {
    constexpr float margin = 1.02f;
    const Vec2 screen = Engine::Screen::Current().size;
    const float width = _board->Layout().TotalWidth * margin;
    // The width is fixed by the board and the height follows the screen's shape: a board 10 wide
    // gives 10.2, and a 1080 by 1920 screen then gives a height of about 18.1.
    _view = Rect::Around({}, {width, width * screen.y / screen.x});
    _camera->SetOrthographicSize(_view.height / 2);
    _launcher = LauncherLayout::For(_view);
}

void Playfield::UnlockInput() {
    // Whoever asks, input stays with a shot in flight, a board on the move and a chain of voids: the landing's
    // scroll, the move and the chain each give it back when they end.
    if (_logic->IsChainingVoids() || _logic->IsShotInFlight() || _scroll->IsMoving() || !_isInputLocked) return;
    // Reached only when input really was locked, so the tickets hear of each release once, however
    // often it is asked for.
    _isInputLocked = false;
    if (_levelInfo.IsRelaxMode()) _tickets->OnUnlockInput();
}

bool Playfield::CanPlayerShoot() const {
    return _deck->NumBubblesLeft() > 0 && !_isInputLocked && _logic->GameStarted() && !_host.HasOpenPopup();
}

void Playfield::ApplyBooster(std::string_view type) {
    // Super aim acts on the shooter; other boosters become a bubble in the deck after a delay.
    if (type == PurchasableBoosterBubbleType::SuperAim) return _shooter->ApplySuperAim();
    _deck->CreatePurchasableBoosterBubble(type, GameplayConstants::BoosterSpawningDelay);
}

GameState& Playfield::State() const {
    return _logic->GameState();
}

} // namespace Orvak::Tessarin
