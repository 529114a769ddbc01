#pragma once

#include "Pelto/Auth/SignInProvider.h"

#include <optional>
#include <string>

namespace Orvak::Pelto::Auth {

/// Three-legged OAuth 1.0a: a request token, the player's consent in the browser, and a link back into the app whose
/// verifier buys the access token. None of these may reach a log.
class SignInTwitter final : public SignInProvider {
public:
    SignInTwitter(RequestDispatcher& dispatcher, const PeltoConfig& config, const PeltoPrivateConfig& privateConfig)
        : _dispatcher(dispatcher), _config(config), _privateConfig(privateConfig) {}

    Task<Platform::Credential> SignIn() override;
    void CancelSignIn() override;
    /// Any link ends the wait; all but the callback for this very request token fail the sign-in.
    void DeepLinkActivated(std::string_view url) override;

private:
    struct TwitterDeepLinkData {
        std::string OAuthToken;
        std::string OAuthVerifier;
    };

    Task<std::optional<TwitterDeepLinkData>> OpenAuthenticateUrl();
    Task<Platform::Credential> SignInWithTwitter(TwitterDeepLinkData link);
    [[nodiscard]] std::optional<TwitterDeepLinkData> ReadCallback(std::string_view url) const;

    RequestDispatcher& _dispatcher;
    const PeltoConfig& _config;
    const PeltoPrivateConfig& _privateConfig;
    std::optional<TaskSource<std::optional<TwitterDeepLinkData>>> _callback;
};

} // namespace Orvak::Pelto::Auth
