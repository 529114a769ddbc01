#pragma once

#include "Base/Event.h"
#include "Pelto/Auth/UserWrapper.h"

#include <map>

namespace Orvak::Platform {
class AuthException;
class IAuth;
class ICloudApp;
} // namespace Orvak::Platform

namespace Orvak::Pelto::Auth {

/// Who is playing: sign-in, sign-out and deletion, and the token that backend calls carry.
/// Failures of the authentication service and of the providers reach the caller unchanged.
class AuthControl final {
public:
    AuthControl(Platform::ICloudApp& app, RequestDispatcher& dispatcher);
    ~AuthControl();

    [[nodiscard]] UserWrapper& User() { return _user; }
    [[nodiscard]] const UserWrapper& User() const { return _user; }

    /// For after the boot-up check, whose reply holds the providers' client credentials.
    void SetupSignInProviders(const PeltoConfig& config, const PeltoPrivateConfig& privateConfig);

    /// Ends once it is known whether the last run's sign-in was restored.
    [[nodiscard]] Task<> DetermineAuthState() const { return _authState.GetTask(); }

    /// The user's ID token. Fetch it anew for every request, and never log it.
    Task<std::string> FetchBearerToken(bool forceRefresh = false);

    /// `location` names the screen for analytics.
    Task<> SignInWithProvider(SignInProvider::Type provider, bool wasAnonymous, std::string location);
    Task<> SignInWithCredential(
        Platform::Credential credential, SignInProvider::Type provider, bool wasAnonymous, std::string location);
    Task<> SignInAnonymously(std::string location);
    void CancelSignIn();

    /// Adds an identity to the current user. If it already belongs to another user, yields its credential instead, so
    /// that the two accounts can be merged.
    Task<std::optional<Platform::Credential>> LinkWithProvider(
        SignInProvider::Type provider, bool wasAnonymous, std::string location);
    Task<> LinkWithCredential(
        Platform::Credential credential, SignInProvider::Type provider, bool wasAnonymous, std::string location);

    /// Takes the player through the provider's sign-in again, which deletion demands.
    Task<> ReauthenticateWithCurrentProvider();

    // Both take the default database offline, so the run is meant to end afterwards. A failed deletion puts it back.
    void SignOutUser();
    Task<> DeleteUser();

    void DeepLinkActivated(std::string_view url);

    /// Lets go of the authentication service.
    void Destroy();

    /// A localised text for the player; empty for an error that has none.
    static std::string FindHumanReadableError(const Platform::AuthException& exception);

private:
    void AuthStateChanged();
    Task<> ReauthenticateWithCredential(Platform::Credential credential);
    [[nodiscard]] SignInProvider& RequireProvider(SignInProvider::Type type) const;
    [[nodiscard]] Platform::IAuth& RequireAuth() const;
    [[nodiscard]] bool HasCurrentUser() const;

    Platform::IAuth* _auth;
    RequestDispatcher& _dispatcher;
    UserWrapper _user;
    std::map<SignInProvider::Type, std::unique_ptr<SignInProvider>> _providers;
    TaskSource<> _authState;
    Connection _stateChanged;
};

} // namespace Orvak::Pelto::Auth
