/*
 * Rates scores and switches booster offers by id. `BoosterFlags` pairs ids with members by
 * position, so it must keep the order of `PurchasableBoosterBubbleType::Values`.
 */
#include "Game/Tessarin/Levels/LevelInfo.h"

namespace Orvak::Tessarin {
namespace {

/// In the order of the booster ids.
constexpr std::array BoosterFlags{&LevelInfo::IsSuperAimAvailable, &LevelInfo::IsRainbowBombAvailable,
    &LevelInfo::IsHorizontalBombAvailable, &LevelInfo::IsCircleBombAvailable};

} // namespace

void LevelInfo::Initialize() {
    constexpr auto colors = AllOf<ColorBubbleType>();
    AvailableColors.assign(colors.begin(), colors.end());
    for (const auto flag : BoosterFlags) this->*flag = true;
}

int LevelInfo::StarsFor(int score) const {
    // Testing from the top relies on rising thresholds: with 100, 200 and 300, a score of 250
    // fails here and earns 2.
    if (score >= Star3Score) return 3;
    if (score >= Star2Score) return 2;
    return score >= Star1Score ? 1 : 0;
}

bool LevelInfo::OffersBooster(std::string_view type) const {
    const int index = PurchasableBoosterBubbleType::IndexOf(type);
    // An unknown id has index -1, which must not reach the array.
    return index >= 0 && this->*BoosterFlags[index];
}

void LevelInfo::SetOffersBooster(std::string_view type, bool offered) {
    const int index = PurchasableBoosterBubbleType::IndexOf(type);
    if (index >= 0) this->*BoosterFlags[index] = offered;
}

} // namespace Orvak::Tessarin
