/*
 * Loads a game's icon once, on construction, and lends out the icon and the name by reference.
 */
#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Pelto/Service/SupportedGamesService.h"

namespace Orvak::Pelto::UI {

/// One of the games in which the membership counts.
class SubscriptionGameItemController final {
public:
    explicit SubscriptionGameItemController(SupportedGameData gameData)
        : _gameSprite(Engine::Sprite::Load(gameData.IconPath)), _gameData(std::move(gameData)) {}

    [[nodiscard]] const Engine::Sprite& GameSprite() const { return _gameSprite; }
    [[nodiscard]] const std::string& GameName() const { return _gameData.Name; }

private:
    // Must stay declared before `_gameData`: members initialise in this order, and the icon's path
    // is read before the move.
    Engine::Sprite _gameSprite;
    SupportedGameData _gameData;
};

} // namespace Orvak::Pelto::UI
