/*
 * Holds the current user as an observable value. RefreshWithUser translates the service's user
 * into it, UserPath derives database paths that follow it, and the getters read it through
 * Checked.
 */
#include "Pelto/Auth/UserWrapper.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Platform/Cloud/Auth.h"

#include <algorithm>

namespace Orvak::Pelto::Auth {
namespace {

// The first match wins: a user linked with both Twitter and Google counts as Google, which also
// decides the provider used for reauthentication.
SignInProvider::Type ProviderOf(const Platform::AuthUser& user) {
    const auto has = [&user](std::string_view id) { return std::ranges::count(user.providerIds, id) > 0; };
    if (has(Platform::ProviderId::Google)) return SignInProvider::Type::Google;
    if (has(Platform::ProviderId::Twitter)) return SignInProvider::Type::Twitter;
    if (has(Platform::ProviderId::Apple)) return SignInProvider::Type::Apple;
    return SignInProvider::Type::Undefined;
}

} // namespace

IReadableData<std::string> UserWrapper::UserPath(std::string below) const {
    // `below` is moved into the lambda because the mapping outlives this call. User "u1" with
    // "avatar" gives "users/u1/avatar".
    return _userData.Map([below = std::move(below)](const Auth::UserData& user) {
        return user.IsSignedIn ? "users/" + user.UserId + "/" + below : "";
    });
}

bool UserWrapper::IsSignedIn() const {
    return Checked().IsSignedIn;
}

std::string UserWrapper::UserId() const {
    return Checked().UserId;
}

std::int64_t UserWrapper::CreationTimestamp() const {
    return Checked().CreationTimestamp;
}

SignInProvider::Type UserWrapper::CurrentUserProvider() const {
    return Checked().SignInProviderType;
}

void UserWrapper::RefreshWithUser(const std::optional<Platform::AuthUser>& user) {
    // Leaves `_isValid` alone, so after a sign-out the getters return the blank data without
    // asserting.
    if (!user) return _userData.SetValue(Auth::UserData::MakeNotSignedInData());
    // Set before the value, so that an observer that calls a getter in response passes the
    // assertion.
    _isValid = true;
    _userData.SetValue({.IsSignedIn = true,
        .UserId = user->userId,
        .CreationTimestamp = user->creationTimestamp,
        .SignInProviderType = ProviderOf(*user),
        .IsAnonymous = user->isAnonymous});
}

const UserData& UserWrapper::Checked() const {
    PeltoAnalytics::Assert(_isValid);
    return _userData.Value();
}

} // namespace Orvak::Pelto::Auth
