#pragma once

namespace Orvak::Tessarin {

/// The game's scores, prices and rewards, from assets/Data/GameConfiguration.json.
struct GameConfiguration {
    int DefaultBubbleScore = 0;
    int RemainingBubbleScore = 0;
    int NumExtraBubbles = 0;

    // Prices in gems.
    int LivesRefillCost = 0;
    int CrabRegularBubbleCost = 0;
    int CrabBoosterCost = 0;

    int WinningCoinReward = 0;
    int MaxLargeCoinReward = 0;
    int MaxSmallCoinReward = 0;

    // The size of each booster's pack and its price in coins.
    int SuperAimBoosterAmount = 0;
    int SuperAimBoosterPrice = 0;
    int RainbowBubbleBoosterAmount = 0;
    int RainbowBubbleBoosterPrice = 0;
    int HorizontalBombBoosterAmount = 0;
    int HorizontalBombBoosterPrice = 0;
    int CircleBombBoosterAmount = 0;
    int CircleBombBoosterPrice = 0;

    int StartingLevelsTicketPrize = 0;
    int TicketsToIncrease = 0;
    int TicketsIncreaseLevelTreshold = 0;

    /// The packaged configuration, read once.
    static const GameConfiguration& Main();
};

} // namespace Orvak::Tessarin
