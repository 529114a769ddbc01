#pragma once

#include "Base/Task.h"

#include <memory>
#include <stdexcept>
#include <string_view>

namespace Orvak::Platform {
struct Credential;
}

namespace Orvak::Pelto {
struct PeltoConfig;
struct PeltoPrivateConfig;
class RequestDispatcher;
} // namespace Orvak::Pelto

namespace Orvak::Pelto::Auth {

/// A sign-in could not be carried out, for a reason other than the authentication service's refusal.
class SignInException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns the player's sign-in with an outside identity into a credential for the authentication service.
class SignInProvider {
public:
    enum class Type { Apple, Google, Twitter, Undefined };

    virtual ~SignInProvider() = default;

    /// Logs an error and gives null for a type that is not supported. The arguments must outlive the provider.
    static std::unique_ptr<SignInProvider> CreateSignIn(
        Type type, RequestDispatcher& dispatcher, const PeltoConfig& config, const PeltoPrivateConfig& privateConfig);

    /// For analytics and job ids: "google".
    static std::string_view SignInProviderName(Type type);
    /// For people: "Google".
    static std::string_view DisplayName(Type type);

    virtual Task<Platform::Credential> SignIn() = 0;
    /// Ends a sign-in that waits for the player, where the provider can.
    virtual void CancelSignIn() {}
    /// Hears every link that opens the app.
    virtual void DeepLinkActivated(std::string_view /*url*/) {}
};

} // namespace Orvak::Pelto::Auth
