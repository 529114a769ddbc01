/*
 * Publishes boosts, which add sats to the jackpots of a draw. Opening boosts and purchases both go
 * through Publish, which stores the public record in the documents and then raises the jackpots in
 * the database. A purchase is also entered in the ledger under its player. That entry later
 * decides who may change a boost's anonymity, and leads to the boosts that must lose their name
 * when a player is deleted.
 */
#include "Sandbox/Backend/Features/Boosts.h"

#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Backend/Features/Draws.h"

#include <algorithm>
#include <cmath>

namespace Orvak::Sandbox {
namespace {

/// Clients page by the time of creation, so no two boosts of a draw may share one.
constexpr std::chrono::milliseconds MinGap{1};

const Dynamic& Rules() {
    return Seed("Draws").At("boosts");
}

std::string BoostsPath(const std::string& eventId) {
    return EventPath(eventId) + "/publicBoosts";
}

std::string MaxReachedPath(const std::string& eventId) {
    return EventPath(eventId) + "/draw/settings/iAPJackpotMaxReached";
}

/// The ledger's record of a player's boosts: the event's id under each boost's id.
std::string OwnBoostsPath(const std::string& userId) {
    return PlayerPath(userId) + "/boosts";
}

/// Each tier takes its share, and the first also what the rounding leaves.
void RaiseJackpots(Tree& database, const std::string& eventId, std::int64_t sats) {
    const std::string path = EventPath(eventId) + "/draw/jackpots";
    Dynamic jackpots = database.Get(path);
    if (!jackpots.IsList()) return;

    std::int64_t left = sats;
    std::int64_t total = 0;
    // Runs from the last tier to the first, so that `left` is what the others did not take. With
    // 1001 sats, shares of 20 and 30 percent and counts of 10 and 3 for the last two tiers, these
    // rise by 20 and 100 per prize, and the first gets 1001 - 200 - 300 = 501.
    for (std::size_t i = jackpots.Size(); i-- > 0;) {
        Dynamic& tier = jackpots.AsList()[i];
        // At least 1, as the raise is divided by it.
        const std::int64_t count = std::max(tier["count"].IntOr(), 1);
        const std::int64_t raise = (i == 0 ? left : sats * Rules()["percentPerJackpot"][i].IntOr() / 100) / count;
        tier.Set("amount", tier["amount"].Int64Or() + raise);
        left -= raise * count;
        total += tier["amount"].AsInt64() * count;
    }
    database.Set(path, jackpots);
    // BoostForPurchase reads this flag before it publishes. The boost that crosses the maximum is
    // still added in full.
    database.Set(MaxReachedPath(eventId), total >= Rules().At("maxJackpotTotal").AsInt64());
}

void Publish(Backend& backend, const std::string& eventId, const std::string& id, DynamicMap boost, DateTime at) {
    Tree& documents = backend.state.documents;
    // Moves the time past the latest boost there is, not just past an equal one: after a boost at
    // 500 ms, one meant for 300 ms gets 501. Boosts with times of their own must therefore be
    // published from oldest to newest.
    for (const auto& [otherId, other] : documents.Get(BoostsPath(eventId)).Entries())
        at = std::max(at, other["createdAt"].TimeOr() + MinGap);
    documents.Set(BoostsPath(eventId) + '/' + id, boost.Set("createdAt", at));
    RaiseJackpots(backend.state.database, eventId, boost.At("amount").AsInt64());
}

DynamicMap PurchasedBoost(double price, Random& luck) {
    // The price is rounded to whole units, so 4.99 at 100 sats per unit gives 500. The boost
    // starts anonymous and without a name.
    return {
        {"boostType", "iap"},
        {"amount", std::llround(price) * Rules().At("satsPerPriceUnit").AsInt()},
        {"anonymous", true},
        {"replyStringId", luck.Pick(Rules().At("replyStringIds").AsList())},
    };
}

/// Everyone can read a boost, so an anonymous one must not hold the name at all.
void SetAnonymous(Backend& backend, const std::string& path, const std::string& userId, bool anonymous) {
    // The name is read from the profile at the time of the change; null overwrites one that was
    // shown before.
    const Dynamic name = anonymous ? Dynamic() : backend.state.database.Get(ProfilePath(userId) + "/orvakId");
    backend.state.documents.Update(path, {{"anonymous", anonymous}, {"orvakId", name}});
}

Reply ChangeAnonymity(Backend& backend, const Request& request) {
    const std::string& eventId = request.Parameter("eventId");
    const std::string& boostId = request.Parameter("boostId");
    // The ledger must hold this very event under the boost's id, so neither another player's boost
    // nor a wrong event gets through.
    if (backend.state.ledger.Get(OwnBoostsPath(request.userId) + '/' + boostId) != eventId)
        Refuse(403, "That is no boost of yours");
    SetAnonymous(backend, BoostsPath(eventId) + '/' + boostId, request.userId, request.Bool("anonymous"));
    return Reply::Ok();
}

void ForgetBooster(Backend& backend, const std::string& userId) {
    // The boosts and their sats stay in the draw; only the name goes. Anonymity needs no look at
    // the profile, so it does not matter whether that still exists.
    for (const auto& [boostId, eventId] : backend.state.ledger.Get(OwnBoostsPath(userId)).Entries())
        SetAnonymous(backend, BoostsPath(eventId.AsString()) + '/' + boostId, userId, true);
}

DynamicList TiersOfType(const Dynamic& tiers, const std::string& type) {
    // The type is set on a clone, so the tiers passed in stay as they are.
    DynamicList typed = tiers.Clone().Items();
    for (Dynamic& tier : typed) tier.Set("type", type);
    return typed;
}

} // namespace

void AddOpeningBoosts(Backend& backend, const std::string& eventId, DateTime start, Random& luck) {
    // Publish adds a time to the map it is given, so it gets a clone instead of the map in the
    // rules.
    Publish(backend, eventId, "start", Rules().At("opening").AsMap().Clone(), start);

    DynamicList boosters = Rules().At("rivals").AsList();
    luck.Shuffle(boosters);
    // Spreads the rivals evenly between the start and now, with a gap at either end: three rivals
    // over 8 hours come 2, 4 and 6 hours after the start.
    const TimeSpan gap = (Clock::UtcNow() - start) / (std::ssize(boosters) + 1);
    for (std::ptrdiff_t number = 1; const Dynamic& name : boosters) {
        DynamicMap boost = PurchasedBoost(luck.Pick(Rules().At("rivalPrices").AsList()).AsDouble(), luck);
        // A null in the list of rivals stands for an anonymous one.
        boost.Set("anonymous", name.IsNull()).Set("orvakId", name);
        Publish(backend, eventId, fmt::format("rival-{}", number), boost, start + gap * number);
        ++number;
    }
}

DynamicMap BoostForPurchase(Backend& backend, const std::string& userId, double price) {
    const std::string eventId = CurrentEventId(backend);
    DynamicMap delivery{{"eventId", eventId}};
    // With the maximum reached, the delivery names the event but has no "boost", and nothing is
    // published.
    if (backend.state.database.Get(MaxReachedPath(eventId)).BoolOr()) return delivery;

    const std::string id = backend.state.NewId("boost");
    const DynamicMap boost = PurchasedBoost(price, backend.random);
    Publish(backend, eventId, id, boost, Clock::UtcNow());
    backend.state.ledger.Set(OwnBoostsPath(userId) + '/' + id, eventId);

    // Read after Publish, so the jackpots delivered already include this boost.
    const Dynamic draw = backend.state.database.Get(EventPath(eventId) + "/draw");
    const DynamicMap delivered{
        {"id", id},
        {"type", boost["boostType"]},
        {"amount", boost["amount"]},
        {"replyStringId", boost["replyStringId"]},
        {"jackpots", TiersOfType(draw["jackpots"], "jackpot")},
        {"runnersUp", TiersOfType(draw["runnersUp"], "runnerUp")},
    };
    return delivery.Set("boost", delivered);
}

void AddBoosts(Backend& backend) {
    backend.Route("POST", "/event/v0/event/{eventId}/boost/{boostId}/anonymous", ChangeAnonymity);
    backend.PlayerDeleted.Add(ForgetBooster);
}

} // namespace Orvak::Sandbox
