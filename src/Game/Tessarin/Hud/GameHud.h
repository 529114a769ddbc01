#pragma once

#include "Engine/Ui/Ui.h"

namespace Orvak::Tessarin {

class GameScreen;
class GameUi;
class InGameBoostersWidget;
class LevelGoalsWidget;
class ObjectPool;

/// All that lies over the playfield and under the popups. It follows the round by itself; the playfield must have its
/// level.
class GameHud final : public Engine::Component {
public:
    explicit GameHud(GameScreen& gameScreen) : _gameScreen(gameScreen) {}

    /// Points of the canvas at which the creatures appear: on the floor right of the launcher, and in the middle.
    [[nodiscard]] Engine::Object& Crabs() const { return *_crabs; }
    [[nodiscard]] Engine::Object& Fireflies() const { return *_fireflies; }

    /// Dims the scene behind a popup.
    void ShowTopCanvas(bool shown);
    void ShowLevelCompleted(bool shown);

private:
    void OnCreated() override;
    Ui::Node TopBar();
    Ui::Node BottomBar();
    /// The board must not rise under the bar, so that its top line and leaves stay in sight.
    void KeepBoardBelow(const Ui::Element& bar);
    void ShowLevel();
    void SpawnFlyingTicket(Vec2 worldPosition);

    GameScreen& _gameScreen;
    Engine::Handle<GameUi> _gameUi;
    Engine::Handle<LevelGoalsWidget> _levelGoalsWidget;
    Engine::Handle<InGameBoostersWidget> _inGameBoostersWidget;
    Ui::LabelRef _levelCaption;
    Ui::LabelRef _levelText;
    Ui::ObjectRef _crabs;
    Ui::ObjectRef _fireflies;
    Ui::ObjectRef _topCanvas;
    Ui::ObjectRef _levelCompletedAnimation;
    ObjectPool* _flyingTicketPool = nullptr;
    std::vector<Connection> _connections;
};

} // namespace Orvak::Tessarin
