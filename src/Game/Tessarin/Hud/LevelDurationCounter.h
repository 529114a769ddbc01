#pragma once

#include "Engine/Scene/Component.h"

namespace Orvak::Tessarin {

class GameState;

/// Adds up the round's time in the foreground. A new round starts from the state's own zero.
class LevelDurationCounter final : public Engine::Component {
public:
    explicit LevelDurationCounter(GameState& gameState) : _gameState(gameState) {}

private:
    void Update() override;

    GameState& _gameState;
};

} // namespace Orvak::Tessarin
