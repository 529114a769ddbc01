/*
 * Takes encrypted score records from the client and credits the tickets inside them. TicketsIn
 * decrypts and checks one record; SubmitScore adds up those not seen before and credits the sum in
 * one step.
 */
#include "Base/Crypto.h"
#include "Base/Json.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Backend/Features/Draws.h"

namespace Orvak::Sandbox {
namespace {

int TicketsIn(const Backend& backend, const std::string& cipherText) {
    // A failed decryption or parse is not reported apart: both end as a value that is no integer,
    // refused below.
    const std::string plain = Crypto::DecryptWithPassphrase(cipherText, backend.game.passphrase).value_or("");
    const Dynamic tickets = Json::TryParse(plain).value_or(Dynamic())["tickets"];
    if (!tickets.IsInt()) Refuse(400, "The score cannot be read");
    // Compared at 64 bits, before the narrowing to int: 4294967301 would otherwise pass as 5.
    if (tickets.AsInt64() < 0 || tickets.AsInt64() > Seed("Draws").At("maxTicketsPerScore").AsInt())
        Refuse(400, "No level gives that many tickets");
    return tickets.AsInt();
}

Reply SubmitScore(Backend& backend, const Request& request) {
    if (request.String("platformId") != backend.game.platformId) Refuse(400, "Unknown platform");
    std::int64_t tickets = 0;
    for (const Dynamic& record : request.Member("data").AsList()) {
        // The record is read before it is marked as seen, so an unreadable one is refused without
        // being marked.
        const int earned = TicketsIn(backend, record.AsString());
        // The salt makes each score unique. It goes by the bytes, because Base64 can spell them in several ways.
        if (backend.IsFirstTime("scores", Crypto::FromBase64(record.AsString()).value_or(""))) tickets += earned;
    }
    return Reply::Ok(DynamicMap{{"totalPlayerTickets", CreditTickets(backend, request.userId, tickets)}});
}

} // namespace

void AddScores(Backend& backend) {
    backend.Route("POST", "/api/v0/submit-score", SubmitScore);
}

} // namespace Orvak::Sandbox
