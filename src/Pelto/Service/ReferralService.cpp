/*
 * Takes an invitation code out of a link, keeps it in the user preferences and later posts it to
 * the backend. Receiving and claiming meet in that one stored text: `HandleDynamicLink` writes it,
 * `TryClaimingReferralCode` reads and clears it, and empty means that nothing waits. Generating
 * the player's own link is separate and touches no stored state.
 */
#include "Pelto/Service/ReferralService.h"

#include "Base/Text.h"
#include "Base/Url.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Service/Backend.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/DynamicLinks.h"
#include "Platform/Services.h"

namespace Orvak::Pelto {
namespace {

/// The pieces "key=value" of a query, as they stand: a piece without '=' is skipped, and what follows a second '=' is
/// dropped. The first piece of a name counts.
std::string QueryValue(std::string_view query, std::string_view key) {
    for (const std::string& piece : Text::Split(query, '&')) {
        const std::vector<std::string> parts = Text::Split(piece, '=');
        // "a=1&a=2" asked for "a" gives "1", and "a=b=c" gives "b". The value is not
        // percent-decoded here.
        if (parts.size() >= 2 && parts[0] == key) return parts[1];
    }
    // An absent name reads like an empty value, so callers test for both with `empty()`.
    return "";
}

/// The domain itself or a name under it; a host that only contains the domain belongs to somebody else.
bool IsWithinDomain(std::string_view host, std::string_view domain) {
    // For the domain "foo.bar", the host "go.foo.bar" passes because the character at 10 - 7 - 1 =
    // 2 is a dot; "myfoo.bar" has 'y' there and fails. The size test must come first, or the index
    // could wrap below zero.
    return host == domain ||
           (host.size() > domain.size() && host.ends_with(domain) && host[host.size() - domain.size() - 1] == '.');
}

bool IsPlausibleCode(std::string_view code) {
    // The limit counts bytes, not characters: 128 pass, 129 do not. An empty text passes as well,
    // so the caller checks for that itself.
    return code.size() <= ReferralService::MaxCodeLength && Text::IsValidUtf8(code);
}

} // namespace

void ReferralService::StartObservingDynamicLinks() {
    if (_links) return;
    // The callback holds a bare `this`, so the service must stay alive for as long as the listener
    // can call it.
    _links =
        Platform::Current().cloud.DynamicLinks().Listen([this](const std::string& url) { HandleDynamicLink(url); });
}

void ReferralService::HandleDynamicLink(const std::string& url) {
    const PeltoConfig& config = _core.PeltoConfig();
    const auto link = Url::Parse(url);
    const std::string domain = Text::ToLower(config.webDomain);
    // An empty configured domain has to be refused here: every host ends with the empty text, so
    // one with a trailing dot would pass the domain test.
    if (!link || domain.empty() || !IsWithinDomain(link->host, domain)) return;

    const std::string code = QueryValue(link->query, "referralCode");
    const std::string gameId = QueryValue(link->query, "gameId");
    if (code.empty() || gameId.empty() || !IsPlausibleCode(code) || !IsPlausibleCode(gameId))
        return PeltoAnalytics::ReportUnexpectedState("Invalid referral query parameters");
    if (gameId != config.gameId) {
        PeltoAnalytics::ReportUnexpectedState(
            "User trying to claim referral: " + code + ", from game: " + gameId + ", when in game: " + config.gameId);
    }
    _core.UserPrefs().SetLastReferralCode(code);
}

Task<> ReferralService::TryClaimingReferralCode(std::string bearerToken) {
    UserPrefs& prefs = _core.UserPrefs();
    const std::string code = prefs.LastReferralCode();
    if (code.empty()) co_return;
    // Cleared before the request suspends this task, so a second call made meanwhile finds no code
    // and returns.
    prefs.SetLastReferralCode("");

    const std::string& gameId = _core.PeltoConfig().gameId;
    OLog::Info("About to claim referralCode: " + code + ", from game: " + gameId);
    const auto result =
        co_await Backend::Send(_core, {
                                          .uri = "/api/v0/user/referral/claim",
                                          .body = DynamicMap{{"referralCode", code}, {"gameId", gameId}},
                                          .bearerToken = std::move(bearerToken),
                                      });
    OLog::Info("Result after claiming: " + result.downloadedText);
}

Task<ReferralService::GenerateReferralResponse> ReferralService::GetOrGenerateReferralCode() {
    const BackendReply reply =
        co_await Backend::Call(_core, {.uri = "/api/v0/user/referral/generate", .body = Backend::GameBody(_core)});
    // The data is required of a successful reply alone. A refusal keeps its status and message and
    // carries an empty link.
    std::string url = reply.IsOk() ? reply.RequiredData()["referralUrl"].StringOr() : "";
    co_return GenerateReferralResponse{reply.status, reply.msg, {std::move(url)}};
}

} // namespace Orvak::Pelto
