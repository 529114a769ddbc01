#pragma once

namespace Orvak::Pelto::UI {

namespace Game {
class GameBarController;
}

/// What a game scene's canvas is given by the SDK: the top bar's controller, which lives for the whole run.
class GameCanvasController final {
public:
    explicit GameCanvasController(Game::GameBarController& gameBar) : _gameBar(gameBar) {}

    [[nodiscard]] Game::GameBarController& GameBarController() const { return _gameBar; }

private:
    Game::GameBarController& _gameBar;
};

} // namespace Orvak::Pelto::UI
