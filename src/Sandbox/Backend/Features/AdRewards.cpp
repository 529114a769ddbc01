/*
 * Pays a player hard currency for a watched ad, subject to a limit per placement. ClaimAdReward
 * takes the rule from the seed data, and HasReachedLimit counts the watches that earlier claims
 * stored under the player's bank.
 */
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"

#include <algorithm>

namespace Orvak::Sandbox {
namespace {

// The window slides with the current time, in milliseconds. With a limit of 3 and 24 hours, a
// fourth watch earns nothing until the first is 24 hours old.
bool HasReachedLimit(const Dynamic& watchedAds, const std::string& placement, const Dynamic& rule) {
    const std::int64_t windowStart = Backend::Now() - rule.At("windowHours").AsInt64() * 3'600'000;
    const auto watches = std::ranges::count_if(watchedAds.Entries(), [&](const DynamicMap::Entry& entry) {
        return entry.second["placementId"] == placement && entry.second["watchDate"].Int64Or() > windowStart;
    });
    return watches >= rule.At("limit").AsInt();
}

Reply ClaimAdReward(Backend& backend, const Request& request) {
    const std::string& adId = request.Id("adId");
    const std::string& placement = request.String("placementId");
    const Dynamic& rule = Seed("Ads")["rewards"][placement];
    if (rule.IsNull()) Refuse(400, "This placement has no reward");

    Tree& database = backend.state.database;
    const std::string bank = backend.BankPath(request.userId);
    // An ad's id comes from the client, so another player's use of it must not use up this player's reward.
    if (backend.IsFirstTime("ads", request.userId + '/' + adId) &&
        !HasReachedLimit(database.Get(bank + "/watchedAds"), placement, rule)) {
        database.Add(bank + "/hardCurrency", rule.At("gems").AsInt());
        // This record is what HasReachedLimit counts at the next claim.
        database.Set(bank + "/watchedAds/" + backend.state.NewId("watch"),
            DynamicMap{{"adId", adId}, {"placementId", placement}, {"watchDate", Backend::Now()}});
    }
    // A repeated or excess claim is no error: it gets the unchanged balance.
    return Reply::Ok(DynamicMap{{"hardCurrency", database.Get(bank + "/hardCurrency").Int64Or()}});
}

} // namespace

void AddAdRewards(Backend& backend) {
    backend.Route("POST", "/api/v0/claim-ad-reward", ClaimAdReward);
}

} // namespace Orvak::Sandbox
