/*
 * Runs the Twitter sign-in in two stages that meet at a pending callback. OpenAuthenticateUrl
 * fetches a request token, opens the browser and suspends until DeepLinkActivated or CancelSignIn
 * settles `_callback`. SignInWithTwitter then trades the link's verifier for the access token and
 * its secret. One sign-in can wait at a time, since a new one replaces `_callback`.
 */
#include "Pelto/Auth/SignInTwitter.h"

#include "Base/Url.h"
#include "Pelto/Auth/OAuth.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/PeltoPrivateConfig.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Service/RequestDispatcher.h"
#include "Platform/Cloud/Auth.h"
#include "Platform/Services.h"

namespace Orvak::Pelto::Auth {
namespace {

constexpr int TimeoutSeconds = 7;

std::string Endpoint(std::string_view path) {
    return Platform::Current().hosts.twitter + std::string(path);
}

std::string SignedAuthorization(
    const PeltoConfig& config, const PeltoPrivateConfig& privateConfig, const std::string& url) {
    const std::string timestamp = std::to_string(TimeUtility::ToUnixTime(TimeUtility::TimeNow()));
    OAuth::Parameters parameters = OAuth::GenerateParameters(config.twitterOAuthScheme, config.twitterOAuthHost,
        privateConfig.twitterConsumerKey, "HMAC-SHA1", timestamp, OAuth::GenerateNonce());
    // The signature argument is evaluated before emplace_back runs, so it covers the list without
    // itself, as OAuth requires.
    parameters.emplace_back(
        "oauth_signature", OAuth::GenerateSignature(privateConfig.twitterConsumerSecret, "POST", url, parameters));
    return OAuth::AuthorizationHeader(parameters);
}

/// A signature holds its time and a nonce, and the server refuses an old one. An attempt may follow the first long
/// after, behind the no-connection alert or with the game in the background, so each attempt is signed anew.
RequestDispatcher::Request CreateOAuthRequest(const PeltoConfig& config, const PeltoPrivateConfig& privateConfig) {
    std::string url = Endpoint("/oauth/request_token");
    std::string authorization = SignedAuthorization(config, privateConfig, url);
    // `url` is captured by copy because the original is moved into the request below. The configs
    // are captured by reference and have to outlive the request.
    auto signAgain = [&config, &privateConfig, url] {
        return Task<std::string>::Completed(SignedAuthorization(config, privateConfig, url));
    };
    return {.method = "POST",
        .uri = std::move(url),
        .authorization = std::move(authorization),
        .timeout = TimeoutSeconds,
        .renewAuthorization = std::move(signAgain)};
}

} // namespace

Task<Platform::Credential> SignInTwitter::SignIn() {
    const auto link = co_await OpenAuthenticateUrl();
    // None stands for a link to another host, one that lacks a field or repeats a key, and one
    // with a different token.
    if (!link) throw SignInException("The link did not answer the Twitter sign-in");
    co_return co_await SignInWithTwitter(*link);
}

void SignInTwitter::CancelSignIn() {
    if (_callback) _callback->TrySetCancelled();
}

// `_callback` stays set after a sign-in, so a later link meets a source that is already settled
// and changes nothing. Before the first sign-in it is empty and the link is dropped.
void SignInTwitter::DeepLinkActivated(std::string_view url) {
    if (_callback) _callback->TrySetResult(ReadCallback(url));
}

Task<std::optional<SignInTwitter::TwitterDeepLinkData>> SignInTwitter::OpenAuthenticateUrl() {
    // The source is created before the request goes out, so a cancel or link that arrives during
    // the request is kept for the await below.
    const auto callback = _callback.emplace().GetTask();
    const auto reply = co_await _dispatcher.Execute(CreateOAuthRequest(_config, _privateConfig));
    const std::string requestToken = OAuth::Require(OAuth::ParseForm(reply.downloadedText), "oauth_token");
    // ParseForm leaves values encoded, so the token can go into the address as it is.
    UtilityPlugin::OpenUrl(Endpoint("/oauth/authenticate?oauth_token=") + requestToken);

    // The link may escape the token differently from the reply, so both are unescaped for the
    // comparison: "a%2Db" and "a-b" match.
    const auto link = co_await callback;
    // Anyone can send a link. One that carries another token would sign the player into the sender's account.
    const bool isOurs = link && Url::Unescape(link->OAuthToken) == Url::Unescape(requestToken);
    co_return isOurs ? link : std::nullopt;
}

Task<Platform::Credential> SignInTwitter::SignInWithTwitter(TwitterDeepLinkData link) {
    // Token and verifier are still encoded from the link; escaping them here would encode them
    // twice.
    const std::string url = fmt::format(
        "{}?oauth_token={}&oauth_verifier={}", Endpoint("/oauth/access_token"), link.OAuthToken, link.OAuthVerifier);
    const auto reply = co_await _dispatcher.Execute({.method = "POST", .uri = url, .timeout = TimeoutSeconds});
    const OAuth::Form form = OAuth::ParseForm(reply.downloadedText);
    // This "oauth_token" is the access token, not the request token that the link carried under
    // the same key.
    auto credential =
        Platform::Credential::Twitter(OAuth::Require(form, "oauth_token"), OAuth::Require(form, "oauth_token_secret"));
    OLog::Info("Twitter credential null: False");
    co_return credential;
}

std::optional<SignInTwitter::TwitterDeepLinkData> SignInTwitter::ReadCallback(std::string_view url) const {
    const auto link = Url::Parse(url);
    if (!link || link->host != _config.twitterOAuthHost) return std::nullopt;
    // ParseForm throws for a repeated key and Require for a missing one. Both become none, because
    // DeepLinkActivated passes on whatever link opens the app and must not throw for a foreign
    // one.
    try {
        const OAuth::Form query = OAuth::ParseForm(link->query);
        return TwitterDeepLinkData{OAuth::Require(query, "oauth_token"), OAuth::Require(query, "oauth_verifier")};
    } catch (const SignInException&) {
        return std::nullopt;
    }
}

} // namespace Orvak::Pelto::Auth
