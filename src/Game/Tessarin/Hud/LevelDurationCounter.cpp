/*
 * Adds each frame's time to the round's state unless the game is paused, and keeps no total
 * itself.
 */
#include "Game/Tessarin/Hud/LevelDurationCounter.h"

#include "Engine/Scene/Time.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Round/GameState.h"

namespace Orvak::Tessarin {

void LevelDurationCounter::Update() {
    if (!Velmora::GameDataControl::Instance().GamePaused()) _gameState.timeInForeground += Engine::Time::Delta();
}

} // namespace Orvak::Tessarin
