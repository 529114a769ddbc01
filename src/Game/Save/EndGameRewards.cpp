/*
 * Works out the coins and tickets for a finished round, and the ticket formula that the chapter
 * cards share. The player's MoreCoins skill multiplies the coins but not the tickets.
 */
#include "Base/Log.h"
#include "Base/Random.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Core/GameConfiguration.h"

namespace Orvak::Velmora {

EndGameRewards GameDataControl::CalculateEndGameRewards(
    const Tessarin::GameConfiguration& gameConfig, bool wonGame, bool levelWasNew, int levelNumber) const {
    const auto multiplier = CurrentSkillMultiplier<double>(SkillType::MoreCoins);
    const int largeDraw = Random::Shared().Range(1, gameConfig.MaxLargeCoinReward + 1);
    const int smallDraw = Random::Shared().Range(1, gameConfig.MaxSmallCoinReward + 1);
    // Narrowing drops the error of the product, which would otherwise round a whole number of coins up.
    const auto multiplied = [multiplier](int coins) { return static_cast<float>(multiplier * coins); };

    if (wonGame && levelWasNew) {
        const int coins = RoundToInt(multiplied(gameConfig.WinningCoinReward));
        Log::Info("[ORVAK] Coin Calculation: Round({} * {}) = {}", gameConfig.WinningCoinReward, multiplier, coins);
        return {.coins = coins,
            .tickets = CalculateLevelWinningTickets(gameConfig.StartingLevelsTicketPrize, gameConfig.TicketsToIncrease,
                gameConfig.TicketsIncreaseLevelTreshold, levelNumber)};
    }

    // A replay that was won and a new level that was lost both get the large draw; a lost replay
    // gets the small one. Tickets stay at 0.
    const int draw = wonGame || levelWasNew ? largeDraw : smallDraw;
    const int coins = CeilToInt(multiplied(draw));
    Log::Info("[ORVAK] Coin Calculation: Ceil({} * {}) = {}", draw, multiplier, coins);
    return {.coins = coins};
}

int GameDataControl::CalculateLevelWinningTickets(
    int startingLevelsTickets, int ticketsToIncrease, int levelTreshold, int levelNumber) {
    // With a threshold of 20, levels 1 to 20 are in band 0 and level 21 starts band 1. A threshold
    // of 0 would divide by zero.
    const int band = levelTreshold == 0 ? 0 : (levelNumber - 1) / levelTreshold;
    return startingLevelsTickets + ticketsToIncrease * band;
}

} // namespace Orvak::Velmora
