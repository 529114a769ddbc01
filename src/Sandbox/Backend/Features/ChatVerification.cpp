#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Backend/Features/Draws.h"

namespace Orvak::Sandbox {
namespace {

std::string CodePath(const std::string& userId) {
    return PlayerPath(userId) + "/chatCode";
}

std::string ChatIdPath(const std::string& userId) {
    return ProfilePath(userId) + "/discord/discordId";
}

/// What the game promises for verifying, as its boot-up settings say.
int RewardTickets(const Backend& backend) {
    constexpr const char* Path = "gameBootupConfig/ticketsForVerifyOnDiscord";
    const Dynamic& overridden = backend.state.ledger.Get(std::string("bootup/") + Path);
    return (overridden.IsNull() ? Seed("Bootup")["gameBootupConfig"]["ticketsForVerifyOnDiscord"] : overridden)
        .IntOr(0);
}

std::string NewCode(Random& random) {
    constexpr std::string_view Letters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code(6, ' ');
    for (char& letter : code) letter = random.Pick(Letters);
    return code;
}

Reply GenerateCode(Backend& backend, const Request& request) {
    if (request.body["platformId"].StringOr() != backend.game.platformId) RefuseInEnvelope(400, "Unknown platform");
    // A verified player gets a code too: with it the chat links another account in place of the first.
    backend.state.ledger.SetIfMissing(CodePath(request.userId), NewCode(backend.random));
    const std::string code = backend.state.ledger.Get(CodePath(request.userId)).AsString();
    return Reply::Ok(DynamicMap{{"connectionCode", code}, {"verificationMessage", "!verify " + code}});
}

/// What the chat service's bot calls when someone sends it a code.
Reply RedeemCode(Backend& backend, const Request& request) {
    const std::string& code = request.String("code");
    for (const std::string& userId : backend.state.ledger.Keys("players")) {
        if (backend.state.ledger.Get(CodePath(userId)) != code) continue;
        backend.state.ledger.Remove(CodePath(userId));
        // The reward is for the first account only; linking another one earns nothing more.
        const bool firstTime = !backend.state.database.Has(ChatIdPath(userId));
        backend.state.database.Set(ChatIdPath(userId), backend.state.NewId("member"));
        if (const int tickets = RewardTickets(backend); firstTime && tickets > 0)
            CreditTickets(backend, userId, tickets);
        return Reply::Envelope(200, 200, "Your account is verified.");
    }
    Refuse(404, "That code is unknown or has been used.");
}

} // namespace

void AddChatVerification(Backend& backend) {
    backend.Route("POST", "/api/v0/user/discord/generate-code", GenerateCode);
    backend.PublicRoute("POST", "/chat/verify", RedeemCode);
}

} // namespace Orvak::Sandbox
