/*
 * Reads and changes the key stored at the backend and mirrors it in a reactive variable.
 * Refreshing swallows failures after reporting them, while editing passes them on to the caller.
 */
#include "Pelto/Service/NostrService.h"

#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Service/Backend.h"

namespace Orvak::Pelto {
namespace {

constexpr const char* KeyPath = "/api/v0/user/profile/nostr/npub";

/// A 400 carries the reason in its envelope.
bool HasEnvelope(std::int64_t statusCode) {
    // 400 itself is included, so its message can be read from the envelope; 401 or 500 falls
    // outside and fails the call.
    return statusCode >= 200 && statusCode <= 400;
}

} // namespace

IReadableData<bool> NostrService::HasNostrPubkey() const {
    return _nostrPubkey.Map([](const std::string& key) { return !key.empty(); });
}

Task<> NostrService::RefreshNostrPubkey() {
    // Cleared up front, so that each failing path below leaves the key empty without further work.
    _nostrPubkey.SetValue("");
    try {
        const BackendReply reply = co_await GetNostrPubkey();
        if (reply.IsOk()) co_return _nostrPubkey.SetValue(reply.data["npub"].StringOr());
        OLog::Error(fmt::format(
            "There has been an error getting your nostr pubkey, status: {}, message: {}", reply.status, reply.msg));
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
    }
}

Task<NostrService::EditResult> NostrService::EditNostrPubkey(std::string npub) {
    const BackendReply reply = co_await PutNostrPubkey(std::move(npub));
    if (!reply.IsOk()) {
        OLog::Error(fmt::format(
            "There has been an error editing your nostr pubkey, status: {}, message: {}", reply.status, reply.msg));
        // Returns before the variable is touched, which is how the old key survives a refusal.
        co_return EditResult{.message = reply.msg};
    }
    AnalyticsManager::LogEditNostrPublicKey();
    // Takes the key from the reply rather than from the argument, so the variable shows what the
    // backend answered.
    _nostrPubkey.SetValue(reply.data["npub"].StringOr());
    co_return EditResult{.success = true};
}

Task<BackendReply> NostrService::GetNostrPubkey() {
    return Backend::Call(_core, {.method = "GET", .uri = KeyPath, .allowResponseCode = HasEnvelope, .silent = true});
}

Task<BackendReply> NostrService::PutNostrPubkey(std::string npub) {
    return Backend::Call(
        _core, {.method = "PUT", .uri = KeyPath, .body = DynamicMap{{"npub", npub}}, .allowResponseCode = HasEnvelope});
}

} // namespace Orvak::Pelto
