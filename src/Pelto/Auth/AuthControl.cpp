/*
 * Carries the player's identity through sign-in, linking, reauthentication, sign-out and deletion,
 * as thin coroutines over the platform's authentication service. A provider turns the player's
 * consent into a credential, which the service then consumes. The cached `_user` is refreshed from
 * the service's state notifications, and once by hand after a successful link.
 * SetupSignInProviders has to run before a provider can be used; anonymous sign-in works without
 * it. After Destroy, operations that need the service throw or stop with a log line.
 */
#include "Pelto/Auth/AuthControl.h"

#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Claim/Models/UrlSchemeData.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Database/DatabaseUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Platform/Cloud/Auth.h"
#include "Platform/Cloud/CloudApp.h"

namespace Orvak::Pelto::Auth {

using Platform::AuthError;
using Platform::Credential;

namespace {

void LogSignIn(std::string_view service, bool isNewPlayer, bool wasAnonymous, std::string_view location) {
    AnalyticsManager::LogSignInAccount(
        service, isNewPlayer, wasAnonymous, location, Claim::HasSupportedWallet(), UtilityPlugin::HasLightningWallet());
}

std::string DescriptionForAuthError(AuthError error) {
    switch (error) {
    case AuthError::InvalidCredential: return Tr("auth.invalid_credential");
    case AuthError::UserDisabled: return Tr("auth.user_disabled");
    case AuthError::AccountExistsWithDifferentCredentials: return Tr("auth.account_exists_different_credentials");
    case AuthError::EmailAlreadyInUse: return Tr("auth.email_address_in_use");
    case AuthError::RequiresRecentLogin: return Tr("auth.requires_recent_login");
    case AuthError::CredentialAlreadyInUse: return Tr("auth.credential_already_in_use");
    case AuthError::InvalidEmail: return Tr("auth.invalid_email");
    case AuthError::WrongPassword: return Tr("auth.wrong_password");
    case AuthError::TooManyRequests: return Tr("auth.too_many_requests");
    case AuthError::UserNotFound: return Tr("auth.user_not_found");
    case AuthError::ProviderAlreadyLinked: return Tr("auth.provider_already_linked");
    case AuthError::NoSuchProvider: return Tr("auth.no_such_provider");
    case AuthError::UserTokenExpired: return Tr("auth.user_token_expired");
    case AuthError::NetworkRequestFailed: return Tr("auth.network_request_failed");
    case AuthError::UserMismatch: return Tr("auth.user_mismatch");
    case AuthError::KeychainError: return Tr("auth.keychain_error");
    case AuthError::Cancelled: return Tr("auth.cancelled");
    case AuthError::UnverifiedEmail: return Tr("auth.unverified_email");
    default: return "";
    }
}

} // namespace

// The handler touches `_user` and `_authState`, so `_stateChanged` is declared after them: members
// are built in declaration order, hence both exist before a notification can arrive, and on
// destruction the connection goes first.
AuthControl::AuthControl(Platform::ICloudApp& app, RequestDispatcher& dispatcher)
    : _auth(&app.Auth()),
      _dispatcher(dispatcher),
      _stateChanged(_auth->StateChanged.Connect([this] { AuthStateChanged(); })) {}

AuthControl::~AuthControl() = default;

// List only types that CreateSignIn supports. For another it returns null, which would be stored
// here and later dereferenced by CancelSignIn and DeepLinkActivated. A second call destroys the
// providers it replaces, so none of them may have a sign-in under way.
void AuthControl::SetupSignInProviders(const PeltoConfig& config, const PeltoPrivateConfig& privateConfig) {
    for (const auto type : {SignInProvider::Type::Google, SignInProvider::Type::Twitter}) {
        _providers[type] = SignInProvider::CreateSignIn(type, _dispatcher, config, privateConfig);
    }
}

Task<std::string> AuthControl::FetchBearerToken(bool forceRefresh) {
    // HasCurrentUser is false for a null `_auth` too, which is why the next line can use the
    // pointer without RequireAuth.
    if (!HasCurrentUser()) throw SignInException("Not signed in, unable to get token.");
    co_return co_await _auth->IdToken(forceRefresh);
}

// The provider goes first: if the player cancels or it fails, the exception leaves before the
// service is touched, and the current user stays as it was.
Task<> AuthControl::SignInWithProvider(SignInProvider::Type provider, bool wasAnonymous, std::string location) {
    const Credential credential = co_await RequireProvider(provider).SignIn();
    co_await SignInWithCredential(credential, provider, wasAnonymous, location);
}

Task<> AuthControl::SignInWithCredential(
    Credential credential, SignInProvider::Type provider, bool wasAnonymous, std::string location) {
    const Platform::AuthUser user = co_await RequireAuth().SignIn(credential);
    // Equal stamps are taken as the sign-in that created the account: created at 1000 and last
    // signed in at 1000 is a new player, 1000 and 5000 a returning one.
    const bool isNewPlayer = user.creationTimestamp == user.lastSignInTimestamp;
    LogSignIn(SignInProvider::SignInProviderName(provider), isNewPlayer, wasAnonymous, location);
}

Task<> AuthControl::SignInAnonymously(std::string location) {
    co_await RequireAuth().SignInAnonymously();
    LogSignIn("anonymous", true, false, location);
}

void AuthControl::CancelSignIn() {
    // No record is kept of which provider is waiting for the player, so all are told; the base
    // class version does nothing.
    for (const auto& [type, provider] : _providers) provider->CancelSignIn();
}

Task<std::optional<Credential>> AuthControl::LinkWithProvider(
    SignInProvider::Type provider, bool wasAnonymous, std::string location) {
    const Credential credential = co_await RequireProvider(provider).SignIn();
    OLog::Info(fmt::format("About to link with: {}", SignInProvider::DisplayName(provider)));
    try {
        co_await LinkWithCredential(credential, provider, wasAnonymous, location);
    } catch (const Platform::AuthException& error) {
        // Only this error has an outcome of its own; the others go on to the caller.
        if (error.Error() != AuthError::CredentialAlreadyInUse) throw;
        OLog::Info("The credential is already in use");
        // The credential is handed back as obtained, so the caller can give it to
        // SignInWithCredential without sending the player through the provider again.
        co_return credential;
    }
    // Linking changes the provider list of a user who is already signed in. Without this refresh
    // CurrentUserProvider would keep its old answer, such as Undefined, until the next state
    // notification.
    _user.RefreshWithUser(RequireAuth().CurrentUser());
    co_return std::nullopt;
}

Task<> AuthControl::LinkWithCredential(
    Credential credential, SignInProvider::Type provider, bool wasAnonymous, std::string location) {
    co_await RequireAuth().Link(credential);
    // Linking keeps the existing account, so it is never logged as a new player.
    LogSignIn(SignInProvider::SignInProviderName(provider), false, wasAnonymous, location);
}

Task<> AuthControl::ReauthenticateWithCurrentProvider() {
    // A user with none of the known provider ids has the type Undefined, which is never set up, so
    // RequireProvider throws before anything is shown to the player.
    const Credential credential = co_await RequireProvider(_user.CurrentUserProvider()).SignIn();
    co_await ReauthenticateWithCredential(credential);
}

Task<> AuthControl::ReauthenticateWithCredential(Credential credential) {
    if (!HasCurrentUser()) throw SignInException("Error with account reauthenticate, user not signed in");
    co_await _auth->Reauthenticate(credential);
}

void AuthControl::SignOutUser() {
    // The provider is read before the sign-out, because the notification that follows blanks the
    // cached user and the name would become "undefined".
    AnalyticsManager::LogSignOutAccount(SignInProvider::SignInProviderName(_user.CurrentUserProvider()));
    DatabaseUtility::StopObservingDatabase();
    if (!_auth) return OLog::Warning("Error, user already signed out");
    _auth->SignOut();
}

Task<> AuthControl::DeleteUser() {
    if (!HasCurrentUser()) co_return OLog::Error("Error, no current user");
    AnalyticsManager::LogDeleteAccount(SignInProvider::SignInProviderName(_user.CurrentUserProvider()));
    DatabaseUtility::StopObservingDatabase();
    try {
        co_await _auth->DeleteUser();
    } catch (...) {
        // The player keeps the account and plays on, which must be saved.
        DatabaseUtility::ResumeObservingDatabase();
        // Rethrown unchanged, so that the caller can still recognise RequiresRecentLogin and run
        // ReauthenticateWithCurrentProvider before another try.
        throw;
    }
}

void AuthControl::DeepLinkActivated(std::string_view url) {
    for (const auto& [type, provider] : _providers) provider->DeepLinkActivated(url);
}

void AuthControl::Destroy() {
    // Disconnecting comes first, since AuthStateChanged dereferences `_auth` without a check.
    _stateChanged.Disconnect();
    _auth = nullptr;
}

std::string AuthControl::FindHumanReadableError(const Platform::AuthException& exception) {
    return DescriptionForAuthError(exception.Error());
}

// The user is refreshed before `_authState` completes, so whoever awaits DetermineAuthState finds
// the current user in place. Later notifications still refresh the user, but completing the task
// again has no effect. IsValid is asked before IsSignedIn because the latter asserts while nobody
// has been signed in yet.
void AuthControl::AuthStateChanged() {
    _user.RefreshWithUser(_auth->CurrentUser());
    OLog::Info(fmt::format("Determined auth state: {}", _user.IsValid() && _user.IsSignedIn() ? "True" : "False"));
    _authState.TrySetResult();
}

// Looks up with find, as indexing the map would insert a null provider for a type that was not set
// up.
SignInProvider& AuthControl::RequireProvider(SignInProvider::Type type) const {
    const auto entry = _providers.find(type);
    if (entry != _providers.end()) return *entry->second;
    throw SignInException(fmt::format("Sign in provider not initialized {}", SignInProvider::DisplayName(type)));
}

Platform::IAuth& AuthControl::RequireAuth() const {
    if (!_auth) throw SignInException("The authentication service is gone");
    return *_auth;
}

bool AuthControl::HasCurrentUser() const {
    return _auth && _auth->CurrentUser();
}

} // namespace Orvak::Pelto::Auth
