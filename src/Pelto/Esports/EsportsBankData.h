#pragma once

#include "Base/Time.h"

#include <string>
#include <vector>

namespace Orvak::Pelto {
class DataObject;
}

namespace Orvak::Pelto::Esports {

/// The player's currencies and progress, which only the backend changes.
struct EsportsBankData {
    int AvatarSpins = 0;
    int Bolts = 0;
    int Cubes = 0;
    std::string LastClaimVipRewardsDay; ///< "yyyy-MM-dd" in UTC.
    std::int64_t Level = 0;
    float NextLevelProgress = 0;
    std::string Xp;
    std::vector<std::string> UsedOneTimeOffers;
    bool IsInitialized = false; ///< False until the backend has made the record.

    static EsportsBankData FromDataObject(const DataObject& dataObject);

    [[nodiscard]] bool HasUsedOneTimeOffer(std::string_view offerKey) const;
    [[nodiscard]] bool CanGiveVipDailyBonus(DateTime utcNow) const;
    /// The time to the next midnight in UTC.
    static TimeSpan VipDailyBonusTimeRemaining(DateTime utcNow);
};

} // namespace Orvak::Pelto::Esports
