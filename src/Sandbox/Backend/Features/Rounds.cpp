/*
 * Starts and finishes rounds, and pays tickets for the score. A start runs the purpose that the
 * intent names, then writes an open round and the player's last round to the ledger. The finish
 * takes the open round away, hands its stored intent and context to the same purpose, and replaces
 * the last round with a cooldown. That last-round record thus holds either a signature, by which a
 * repeated start is known, or the end of the cooldown.
 */
#include "Sandbox/Backend/Features/Rounds.h"

#include "Base/Crypto.h"
#include "Base/Json.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Backend/Features/Draws.h"
#include "Sandbox/Backend/Features/Duels.h"
#include "Sandbox/Backend/Features/Leagues.h"

#include <cmath>

namespace Orvak::Sandbox {
namespace {

// An intent type is accepted only if it is listed here, with the two functions that StartRound and
// Settle call for it.
constexpr RoundPurpose Purposes[] = {
    {"dailyGroupAttempt", StartLeagueAttempt, FinishLeagueAttempt},
    {"boltDuel", StartDuel, FinishDuel},
};

/// Null for a standard round.
const RoundPurpose* PurposeOf(const Dynamic& intent) {
    if (intent.IsNull()) return nullptr;
    for (const RoundPurpose& purpose : Purposes)
        if (intent["type"].StringOr() == purpose.type) return &purpose;
    // RefuseRound never returns, so no value is needed here. An intent without a type ends here
    // too, as it matches no purpose.
    RefuseRound("Unknown intent");
}

/// Holds a round from its start until its finish.
std::string OpenRoundPath(const std::string& userId, const std::string& roundId) {
    return PlayerPath(userId) + "/openRounds/" + roundId;
}

std::string LastRoundPath(const std::string& userId) {
    return PlayerPath(userId) + "/lastRound";
}

// Built from the round's id and context alone, so a repeated start gets the same deal from what
// the ledger kept.
Reply Deal(const Backend& backend, const std::string& roundId, const Dynamic& context) {
    DynamicMap deal{{"roundId", roundId}, {"dealId", "deal-of-" + roundId}, {"dealerUrl", backend.address + "/dealer"}};
    if (!context.IsNull()) deal.Set("context", context);
    return Reply::Envelope(200, 200, "Success", deal);
}

/// Tells a repeat from another start. A digest, because the request may be as long as a body can be.
std::string SignatureOf(const Request& request) {
    // The day is part of it, so the same body sent on the next league day starts another round.
    return LeagueDay() + ':' + Crypto::ToHex(Crypto::Sha256(request.text));
}

bool IsRepeat(const Dynamic& last, const Request& request) {
    const std::string kept = last["signature"].StringOr();
    // Earlier builds kept the day and the whole request.
    return kept == SignatureOf(request) || kept == LeagueDay() + request.text;
}

/// The same request on the same day, while its round is still open, is a repeat and gets that round again.
Reply StartRound(Backend& backend, const Request& request) {
    Tree& ledger = backend.state.ledger;
    const Dynamic last = ledger.Get(LastRoundPath(request.userId));
    // This comes before the intent is looked at, so a repeat never runs the purpose's start again.
    if (IsRepeat(last, request)) {
        const std::string& roundId = last.At("id").AsString();
        return Deal(backend, roundId, ledger.Get(OpenRoundPath(request.userId, roundId) + "/context"));
    }
    // Times are in milliseconds and the reply is in whole seconds, rounded up so that the client
    // does not come back too early: 1500 ms left is sent as 2.
    if (const std::int64_t wait = last["cooldownEndsAt"].Int64Or() - Backend::Now(); wait > 0) {
        return Reply::Envelope(
            200, 200, "Cooldown", DynamicMap{{"cooldownSeconds", std::ceil(static_cast<double>(wait) / 1000)}});
    }

    // Measured as written JSON, because the intent is kept in the ledger with the open round.
    if (Json::Write(request.body["intent"]).size() > Request::LongestText)
        Refuse(400, fmt::format("\"intent\" must be at most {} bytes long", Request::LongestText));
    Round round{backend.state.NewId("round"), request.userId, request.body["intent"]};
    // The purpose may refuse the round, so it runs before the open round and the last round are
    // written.
    if (const RoundPurpose* purpose = PurposeOf(round.intent)) round.context = purpose->start(backend, round);
    ledger.Set(OpenRoundPath(round.userId, round.id),
        DynamicMap{{"startedAt", Backend::Now()}, {"intent", round.intent}, {"context", round.context}});
    ledger.Set(LastRoundPath(round.userId), DynamicMap{{"id", round.id}, {"signature", SignatureOf(request)}});
    return Deal(backend, round.id, round.context);
}

/// Returns the tickets that the round has earned.
std::int64_t Settle(Backend& backend, const std::string& userId, const std::string& roundId, int score) {
    Tree& ledger = backend.state.ledger;
    const Dynamic record = ledger.Get(OpenRoundPath(userId, roundId));
    if (record.IsNull()) Refuse(404, "No such round");
    // From here on the round is no longer open; the record read above still supplies its intent
    // and context.
    ledger.Remove(OpenRoundPath(userId, roundId));

    const Round round{roundId, userId, record["intent"], record["context"]};
    if (const RoundPurpose* purpose = PurposeOf(round.intent)) purpose->finish(backend, round, score);
    RecordDailyBest(backend, userId, score);

    const Dynamic& rules = Seed("Rounds");
    // Without a signature in the new record, the same request no longer counts as a repeat: it
    // meets the cooldown, and after that starts a new round.
    ledger.Set(LastRoundPath(userId),
        DynamicMap{{"cooldownEndsAt", Backend::Now() + rules.At("cooldownSeconds").AsInt64() * 1000}});
    // The division is in floating point and halves round away from zero: 250 points with a
    // multiplier of 1 and 100 points per ticket give 3 tickets.
    return std::llround(score * LeagueTicketMultiplier(backend, userId) / rules.At("pointsPerTicket").AsDouble());
}

Reply FinishRound(Backend& backend, const Request& request) {
    const std::string& roundId = request.Id("roundId");
    const int score = request.Member("analyticsData")["score"].IntOr();
    // Checked before the round is marked as finished, so an impossible score does not use the
    // round up.
    if (score < 0 || score > Seed("Rounds").At("maxScore").AsInt()) Refuse(400, "Impossible score");

    const bool isNew = backend.IsFirstTime("rounds", request.userId + "/" + roundId);
    // A repeated finish credits nothing and still answers with the player's total.
    const std::int64_t tickets = isNew ? Settle(backend, request.userId, roundId, score) : 0;
    return Reply::Ok(DynamicMap{{"totalPlayerTickets", CreditTickets(backend, request.userId, tickets)}});
}

} // namespace

void RefuseRound(const std::string& reason) {
    RefuseInEnvelope(409, reason);
}

void AddRounds(Backend& backend) {
    backend.Route("POST", "/user/start-round", StartRound);
    backend.Route("POST", "/user/finish-round", FinishRound);
}

} // namespace Orvak::Sandbox
