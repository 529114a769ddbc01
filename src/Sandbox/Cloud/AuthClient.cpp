#include "Sandbox/Cloud/AuthClient.h"

#include "Base/Runtime.h"
#include "Sandbox/Backend/Network.h"
#include "Sandbox/Cloud/Accounts.h"
#include "Sandbox/State/Tree.h"

#include <algorithm>

namespace Orvak::Sandbox {

using namespace Platform;

namespace {

constexpr const char* CurrentUserPath = "signedInUser";
constexpr auto RecentSignIn = std::chrono::minutes(5);

} // namespace

AuthClient::AuthClient(Accounts& accounts, Tree& device, const Network& network)
    : _accounts(accounts), _device(device), _network(network) {
    AnnounceLater();
}

std::optional<AuthUser> AuthClient::CurrentUser() const {
    return _accounts.Find(_device.Get(CurrentUserPath).StringOr());
}

Task<AuthUser> AuthClient::SignIn(Credential credential) {
    co_await RoundTrip();
    const AuthUser user = SignInAtOnce(credential);
    StateChanged();
    co_return user;
}

AuthUser AuthClient::SignInAtOnce(const Credential& credential) {
    auto userId = _accounts.OwnerOf(credential);
    if (userId) {
        _accounts.NoteSignIn(*userId);
    } else {
        userId = _accounts.Create();
        _accounts.Link(*userId, credential);
    }
    _device.Set(CurrentUserPath, *userId);
    return RequireUser();
}

Task<AuthUser> AuthClient::SignInAnonymously() {
    co_await RoundTrip();
    _device.Set(CurrentUserPath, _accounts.Create());
    StateChanged();
    co_return RequireUser();
}

Task<AuthUser> AuthClient::SignInWithEmail(std::string email, std::string /*password*/) {
    co_await RoundTrip();
    if (email.find('@') == std::string::npos) throw AuthException(AuthError::InvalidEmail, "The address is malformed.");
    throw AuthException(AuthError::UserNotFound, "No player has this address.");
}

void AuthClient::SignOut() {
    _device.Remove(CurrentUserPath);
    AnnounceLater();
}

Task<std::string> AuthClient::IdToken(bool forceRefresh) {
    co_await (forceRefresh ? RoundTrip() : Yield());
    co_return _accounts.IssueIdToken(RequireUser().userId);
}

Task<AuthUser> AuthClient::Link(Credential credential) {
    co_await RoundTrip();
    const AuthUser user = RequireUser();
    if (std::ranges::count(user.providerIds, credential.providerId) > 0)
        throw AuthException(AuthError::ProviderAlreadyLinked, "The player already has an identity of this provider.");
    if (_accounts.OwnerOf(credential))
        throw AuthException(AuthError::CredentialAlreadyInUse, "This identity belongs to another player.");
    _accounts.Link(user.userId, credential);
    co_return RequireUser();
}

Task<> AuthClient::Reauthenticate(Credential credential) {
    co_await RoundTrip();
    const std::string userId = RequireUser().userId;
    if (_accounts.OwnerOf(credential) != userId)
        throw AuthException(AuthError::UserMismatch, "This identity is not the signed-in player's.");
    _accounts.NoteSignIn(userId);
}

Task<> AuthClient::DeleteUser() {
    co_await RoundTrip();
    const AuthUser user = RequireUser();
    if (Clock::UtcNow() - FromUnixMilliseconds(user.lastSignInTimestamp) > RecentSignIn)
        throw AuthException(AuthError::RequiresRecentLogin, "Sign in again before deleting the account.");
    _accounts.Delete(user.userId);
    _device.Remove(CurrentUserPath);
    StateChanged();
}

Task<> AuthClient::RoundTrip() const {
    co_await Yield();
    if (!_network.IsUp()) throw AuthException(AuthError::NetworkRequestFailed, "The network cannot be reached.");
}

AuthUser AuthClient::RequireUser() const {
    if (auto user = CurrentUser()) return *user;
    throw AuthException(AuthError::UserNotFound, "Nobody is signed in.");
}

void AuthClient::AnnounceLater() {
    // The first notification must not be lost when the app subscribes some frames after the sandbox has started.
    if (StateChanged.IsEmpty()) {
        Runtime::Current().SetTimer({}, [this] { StateChanged.IsEmpty() ? AnnounceLater() : StateChanged(); });
    } else {
        Runtime::Current().Post([this] { StateChanged(); });
    }
}

} // namespace Orvak::Sandbox
