#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Backend/Features/Draws.h"

namespace Orvak::Sandbox {
namespace {

std::string CodePath(const std::string& userId) {
    return PlayerPath(userId) + "/referralCode";
}

std::string ReferrerPath(const std::string& userId) {
    return PlayerPath(userId) + "/referredBy";
}

/// These clients read the status in the envelope, so every refusal comes with HTTP 200.
std::string GameOf(const Backend& backend, const Request& request) {
    const std::string gameId = request.body["gameId"].StringOr();
    if (gameId != backend.game.gameId) RefuseInEnvelope(400, "Unknown game");
    return gameId;
}

std::string NewCode(Random& random) {
    constexpr std::string_view Letters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code(8, ' ');
    for (char& letter : code) letter = random.Pick(Letters);
    return code;
}

/// The player who handed out `code`, or empty. Codes are never part of a path, since they come from outside. The
/// seed's friends have handed theirs out before anyone plays, so that a new sandbox already knows a referral link;
/// their codes hold a 0 or a 1, which `NewCode` never draws.
std::string ReferrerOf(const Backend& backend, const std::string& code) {
    for (const std::string& userId : backend.state.ledger.Keys("players"))
        if (backend.state.ledger.Get(CodePath(userId)) == code) return userId;
    return SeedEntry("Referrals", "referralCode", code)["player"].StringOr();
}

Reply Generate(Backend& backend, const Request& request) {
    const std::string gameId = GameOf(backend, request);
    backend.state.ledger.SetIfMissing(CodePath(request.userId), NewCode(backend.random));
    const std::string code = backend.state.ledger.Get(CodePath(request.userId)).AsString();
    const std::string url =
        fmt::format("https://invite.{}/{}?referralCode={}&gameId={}", backend.game.webDomain, gameId, code, gameId);
    return Reply::Ok(DynamicMap{{"referralUrl", url}});
}

/// Credits the referrer with a friend and the newcomer with the ticket bonus, once: a repeat of the same claim is
/// answered again, a player is referred by one player only, and never by a player whom they referred, so that two
/// players cannot trade codes for the bonus.
Reply Claim(Backend& backend, const Request& request) {
    const std::string gameId = GameOf(backend, request);
    const std::string code = request.body["referralCode"].StringOr();
    const std::string referrer = code.empty() ? "" : ReferrerOf(backend, code);
    if (referrer.empty()) RefuseInEnvelope(404, "That referral code is unknown.");
    if (referrer == request.userId) RefuseInEnvelope(400, "You cannot refer yourself.");

    Tree& ledger = backend.state.ledger;
    if (ledger.Has(ReferrerPath(request.userId))) {
        if (ledger.Get(ReferrerPath(request.userId)) == referrer) return Reply::Ok();
        RefuseInEnvelope(409, "You have already been referred by another player.");
    }
    if (ledger.Get(ReferrerPath(referrer)) == request.userId) RefuseInEnvelope(409, "You referred that player.");
    ledger.Set(ReferrerPath(request.userId), referrer);

    Tree& database = backend.state.database;
    const std::string friends = ProfilePath(referrer) + "/referredGames/" + gameId + "/usersReferred";
    database.Set(friends, database.Get(friends).IntOr(0) + 1);
    const int tickets = database.Get(backend.SettingsPath() + "/referralReward/ticketBonus").IntOr(0);
    if (tickets > 0) CreditTickets(backend, request.userId, tickets);
    return Reply::Ok(DynamicMap{{"ticketBonus", tickets}});
}

} // namespace

void AddReferrals(Backend& backend) {
    backend.Route("POST", "/api/v0/user/referral/generate", Generate);
    backend.Route("POST", "/api/v0/user/referral/claim", Claim);
}

} // namespace Orvak::Sandbox
