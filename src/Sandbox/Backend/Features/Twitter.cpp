/*
 * Plays the server's side of Twitter's OAuth 1.0a sign-in, in three steps that share a grant in
 * the ledger. RequestToken checks the client's signature and stores a grant with the callback and
 * the time. Authenticate adds the chosen user and a verifier to it, or removes it when the player
 * declines. AccessToken trades the token and verifier for a credential of that user. A grant
 * counts only while IsLive holds, and each new one first makes room through ForgetOldGrants.
 */
#include "Base/Crypto.h"
#include "Base/Ids.h"
#include "Base/Text.h"
#include "Base/Url.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Cloud/Accounts.h"

#include <algorithm>

namespace Orvak::Sandbox {
namespace {

using Parameters = std::map<std::string, std::string>;

// Applies in both directions: a client's clock may be an hour ahead or an hour behind.
constexpr std::int64_t MaxClockSkewSeconds = 3600;
/// A player needs one grant for each sign-in, and anyone on this machine can ask for more without a key of their own.
constexpr std::size_t MostGrants = 64;
/// Time enough to choose an account on the authorisation page, and for the client to repeat the exchange.
constexpr std::int64_t GrantLifetimeMilliseconds = 15 * 60 * 1000;

// Sixteen random bytes, written as 32 hexadecimal digits.
std::string NewToken() {
    return Crypto::ToHex(Ids::Bytes(16));
}

std::string GrantPath(const std::string& requestToken) {
    return "twitterGrants/" + requestToken;
}

// The age is measured from the first request, and a grant exactly 15 minutes old has already run
// out.
bool IsLive(const Dynamic& grant) {
    return !grant.IsNull() && Backend::Now() - grant["madeAt"].Int64Or() < GrantLifetimeMilliseconds;
}

/// Forgets the grants that have run out, and the oldest beyond the bound, to leave room for one more.
void ForgetOldGrants(Tree& ledger) {
    // The time comes first in each pair, so sorting puts the oldest grant in front.
    std::vector<std::pair<std::int64_t, std::string>> live;
    for (const std::string& token : ledger.Keys("twitterGrants")) {
        const Dynamic grant = ledger.Get(GrantPath(token));
        if (IsLive(grant))
            live.emplace_back(grant["madeAt"].Int64Or(), token);
        else
            ledger.Remove(GrantPath(token));
    }
    // This return also keeps the unsigned subtraction below from wrapping around.
    if (live.size() < MostGrants) return;
    std::ranges::sort(live);
    // Leaves 63 grants: with 64 live ones index 0 alone goes, and with 70 the indexes 0 to 6 go.
    for (std::size_t index = 0; index <= live.size() - MostGrants; ++index)
        ledger.Remove(GrantPath(live[index].second));
}

Reply Form(const Url::Parameters& fields) {
    return {.text = Url::BuildQuery(fields), .contentType = "application/x-www-form-urlencoded"};
}

/// The server library may already have unescaped the header, so a value can hold "=".
Parameters ParseAuthorization(const std::string& header) {
    constexpr std::string_view Scheme = "OAuth ";
    if (!header.starts_with(Scheme)) Refuse(401, "The request is not signed");
    Parameters parameters;
    for (const std::string& item : Text::Split(header.substr(Scheme.size()), ',')) {
        // Only the first "=" separates name from value, so a signature that ends in "=" stays
        // whole.
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos) Refuse(401, "The authorization is malformed");
        // Quotes are trimmed and escapes undone only after the split, so an escaped comma does not
        // cut a value in two.
        parameters[Text::Trim(item.substr(0, equals))] = Url::Unescape(Text::Trim(item.substr(equals + 1), "\""));
    }
    return parameters;
}

/// RFC 5849, section 3.4.
std::string Signature(const std::string& method, const std::string& url, const Parameters& parameters) {
    std::vector<std::string> pairs;
    // The map yields the names in sorted order, which the signed text requires. The signature
    // itself is left out, as it cannot cover itself.
    for (const auto& [name, value] : parameters)
        if (name != "oauth_signature") pairs.push_back(Url::Escape(name) + '=' + Url::Escape(value));
    // Names and values are escaped a second time here, as the standard demands: a space becomes
    // "%20" and then "%2520".
    const std::string base = fmt::format("{}&{}&{}", method, Url::Escape(url), Url::Escape(Text::Join(pairs, "&")));
    // The part after "&" is for a token secret, and at this step the client has none yet.
    const std::string key = Url::Escape(Seed("ClientKeys").At("twitterConsumerSecret").AsString()) + '&';
    return Crypto::ToBase64(Crypto::HmacSha1(key, base));
}

Reply RequestToken(Backend& backend, const Request& request) {
    const Parameters parameters = ParseAuthorization(request.Header("authorization"));
    // A missing parameter reads as empty, so it fails the checks below like a wrong one.
    const auto value = [&](const std::string& name) {
        return parameters.contains(name) ? parameters.at(name) : std::string();
    };
    // The client must have signed exactly this address, so backend.address has to be the one that
    // it used.
    const std::string signature = Signature(request.method, backend.address + request.path, parameters);
    if (Seed("ClientKeys").At("twitterConsumerKey") != value("oauth_consumer_key") ||
        value("oauth_signature_method") != "HMAC-SHA1" ||
        !Crypto::ConstantTimeEquals(value("oauth_signature"), signature))
        Refuse(401, "Could not authenticate you");
    // Backend::Now() is in milliseconds and the timestamp in seconds. A missing or unreadable
    // timestamp counts as 0, far outside the bounds.
    if (std::abs(Text::ParseDouble(value("oauth_timestamp")).value_or(0) - static_cast<double>(Backend::Now()) / 1e3) >
        MaxClockSkewSeconds)
        Refuse(401, "The timestamp is out of bounds");
    if (!Url::Parse(value("oauth_callback"))) Refuse(400, "The callback is not an address");
    if (value("oauth_callback").size() > Request::LongestText)
        Refuse(400, fmt::format("The callback is longer than {} bytes", Request::LongestText));

    // Runs before the new grant is stored, so the ledger never holds more than MostGrants after
    // this request.
    ForgetOldGrants(backend.state.ledger);
    const std::string token = NewToken();
    backend.state.ledger.Set(
        GrantPath(token), DynamicMap{{"callback", value("oauth_callback")}, {"madeAt", Backend::Now()}});
    return Form({{"oauth_token", token}, {"oauth_token_secret", NewToken()}, {"oauth_callback_confirmed", "true"}});
}

/// The authorisation page. With "user" it grants and with "deny" it declines; both answer with where to go next.
Reply Authenticate(Backend& backend, const Request& request) {
    Tree& ledger = backend.state.ledger;
    const std::string& token = request.Parameter("oauth_token");
    const Dynamic grant = ledger.Get(GrantPath(token));
    // A grant with a user has been given already; granting it again would replace the verifier
    // that the client may be about to use.
    if (!IsLive(grant) || grant.Has("user")) Refuse(403, "This sign-in link is no longer valid.");
    const auto redirect = [&](const Url::Parameters& query) {
        return Reply::Ok(DynamicMap{{"redirect", grant.At("callback").AsString() + '?' + Url::BuildQuery(query)}});
    };

    if (request.parameters.contains("deny")) {
        // Once declined, the same token can no longer be granted.
        ledger.Remove(GrantPath(token));
        return redirect({{"denied", token}});
    }
    // With neither parameter, the reply only confirms that the link is still valid.
    if (!request.parameters.contains("user")) return Reply::Ok();
    if (SeedEntry("People", "handle", request.Parameter("user")).IsNull()) Refuse(403, "There is no such account.");
    const std::string verifier = NewToken();
    // Update keeps the callback and madeAt, so granting does not extend the grant's lifetime.
    ledger.Update(GrantPath(token), {{"user", request.Parameter("user")}, {"verifier", verifier}});
    return redirect({{"oauth_token", token}, {"oauth_verifier", verifier}});
}

/// A grant is not used up, because the client repeats this request when the reply is lost.
Reply AccessToken(Backend& backend, const Request& request) {
    const Dynamic grant = backend.state.ledger.Get(GrantPath(request.Parameter("oauth_token")));
    if (!IsLive(grant) ||
        !Crypto::ConstantTimeEquals(grant["verifier"].StringOr(), request.Parameter("oauth_verifier")))
        Refuse(401, "The token or the verifier is wrong");
    const std::string& handle = grant.At("user").AsString();
    const auto credential = backend.accounts.IssueCredential(Platform::ProviderId::Twitter, handle);
    return Form(
        {{"oauth_token", credential.token}, {"oauth_token_secret", credential.secret}, {"screen_name", handle}});
}

} // namespace

void AddTwitter(Backend& backend) {
    // Grants left in the ledger are dropped before the routes open, so a sign-in begun earlier has
    // to start again.
    backend.state.ledger.Remove("twitterGrants");
    backend.PublicRoute("POST", "/oauth/request_token", RequestToken);
    backend.PublicRoute("GET", "/oauth/authenticate", Authenticate);
    backend.PublicRoute("POST", "/oauth/access_token", AccessToken);
}

} // namespace Orvak::Sandbox
