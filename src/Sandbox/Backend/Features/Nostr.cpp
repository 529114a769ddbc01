/*
 * Stores one Nostr public key per player in the ledger and reads it back. WriteKey answers through
 * ReadKey, so both routes reply in the same form.
 */
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Bech32.h"
#include "Sandbox/Backend/Features.h"

namespace Orvak::Sandbox {
namespace {

constexpr const char* Endpoint = "/api/v0/user/profile/nostr/npub";
constexpr std::size_t KeySize = 32;

std::string KeyPath(const Request& request) {
    return PlayerPath(request.userId) + "/npub";
}

Reply ReadKey(Backend& backend, const Request& request) {
    return Reply::Ok(DynamicMap{{"npub", backend.state.ledger.Get(KeyPath(request)).StringOr()}});
}

Reply WriteKey(Backend& backend, const Request& request) {
    const std::string npub = request.body["npub"].StringOr();
    const auto key = Bech32::Decode("npub", npub);
    // Valid Bech32 text can carry data of other lengths, so the decoded size is checked too. The
    // text is stored, not the decoded bytes.
    if (!key || key->size() != KeySize) RefuseInEnvelope(400, "That is not a valid Nostr public key.");
    backend.state.ledger.Set(KeyPath(request), npub);
    return ReadKey(backend, request);
}

} // namespace

void AddNostr(Backend& backend) {
    backend.Route("GET", Endpoint, ReadKey);
    backend.Route("PUT", Endpoint, WriteKey);
}

} // namespace Orvak::Sandbox
