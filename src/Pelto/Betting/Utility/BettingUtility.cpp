/*
 * Sends the duel requests and reads the list of tiers from the reply. A reply that can't be used
 * gives an empty optional, while errors thrown by the request pass on to the caller.
 */
#include "Pelto/Betting/Utility/BettingUtility.h"

#include "Pelto/Core/DataObject.h"
#include "Pelto/Esports/EsportsUtility.h"

namespace Orvak::Pelto::Betting::BettingUtility {
namespace {

// An absent field becomes an empty id or 0, so one incomplete tier doesn't spoil the list.
BoltTierMetadata ReadTier(const DataObject& tier) {
    return {
        .id = tier.OptionalString("id").value_or(""),
        .entryFee = tier.OptionalLong("entryFee").value_or(0),
        .reward = tier.OptionalLong("reward").value_or(0),
        .xp = tier.OptionalLong("xp").value_or(0),
        .minLevel = tier.OptionalLong("minLevel").value_or(0),
    };
}

} // namespace

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<std::optional<BoltTiersMetadata>> RequestBoltTiers(std::string idToken, PeltoCore& core) {
    const Dynamic reply = co_await Esports::EsportsUtility::Request(
        core, {.method = "GET", .uri = "/duels/bolt-tiers", .bearerToken = idToken});
    // Both are checked before the tiers are read. A usable reply with no tiers still gives a
    // value, holding an empty list.
    if (reply["status"].IntOr() != 200 || reply["data"].IsNull()) co_return std::nullopt;

    BoltTiersMetadata tiers;
    for (const Dynamic& tier : reply["data"]["boltTiers"].Items())
        tiers.boltTiers.push_back(ReadTier(DataObject(tier)));
    co_return tiers;
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<> RequestClaimRewards(std::string idToken, std::string duelId, PeltoCore& core) {
    co_await Esports::EsportsUtility::Request(
        core, {.uri = "/duels/claim-rewards", .body = DynamicMap{{"duelId", duelId}}, .bearerToken = idToken});
}

} // namespace Orvak::Pelto::Betting::BettingUtility
