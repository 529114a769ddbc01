/*
 * Turns a bank record into plain values and answers questions about offers and the daily VIP
 * bonus. Callers pass in the current UTC time, so the answers depend on nothing but the data and
 * that moment.
 */
#include "Pelto/Esports/EsportsBankData.h"

#include "Pelto/Core/DataObject.h"

#include <algorithm>

namespace Orvak::Pelto::Esports {

EsportsBankData EsportsBankData::FromDataObject(const DataObject& dataObject) {
    return {
        .AvatarSpins = dataObject.OptionalInt("avatarSpins").value_or(0),
        .Bolts = dataObject.OptionalInt("bolts").value_or(0),
        .Cubes = dataObject.OptionalInt("cubes").value_or(0),
        .LastClaimVipRewardsDay = dataObject.OptionalString("lastClaimVipRewardsDay").value_or(""),
        .Level = dataObject.OptionalLong("level").value_or(1),
        .NextLevelProgress = dataObject.OptionalFloat("nextLevelProgress").value_or(0),
        .Xp = dataObject.OptionalString("xp").value_or("0"),
        .UsedOneTimeOffers = dataObject.ChildOrEmpty("usedOneTimeOffers").Keys(),
        .IsInitialized = true,
    };
}

bool EsportsBankData::HasUsedOneTimeOffer(std::string_view offerKey) const {
    return std::ranges::find(UsedOneTimeOffers, offerKey) != UsedOneTimeOffers.end();
}

bool EsportsBankData::CanGiveVipDailyBonus(DateTime utcNow) const {
    // Compares for difference, not order. An empty last day, as for a player who has never
    // claimed, therefore allows the bonus.
    return FormatTime(utcNow, "%Y-%m-%d") != LastClaimVipRewardsDay;
}

TimeSpan EsportsBankData::VipDailyBonusTimeRemaining(DateTime utcNow) {
    // At 22:30 this gives 1 h 30 min. At midnight exactly it gives the full 24 hours, never zero.
    return StartOfDay(utcNow) + std::chrono::days(1) - utcNow;
}

} // namespace Orvak::Pelto::Esports
