#pragma once

#include <string_view>

namespace Orvak::Velmora::AdRewards {

/// What the backend pays for an ad in the shop.
inline constexpr int GemsForRewardedAd = 2;

namespace EndGameGiftReward {
inline constexpr int MinCoins = 4;
inline constexpr int MaxCoins = 16;
} // namespace EndGameGiftReward

/// Pays for an ad that was watched to its end. What offered the ad may be gone by then.
void Grant(std::string_view placement);

} // namespace Orvak::Velmora::AdRewards
