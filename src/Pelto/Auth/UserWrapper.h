#pragma once

#include "Pelto/Auth/SignInProvider.h"
#include "Pelto/Reactive/Variable.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Orvak::Platform {
struct AuthUser;
}

namespace Orvak::Pelto::Auth {

struct UserData {
    bool IsSignedIn = false;
    std::string UserId;
    std::int64_t CreationTimestamp = 0; ///< Unix milliseconds.
    SignInProvider::Type SignInProviderType = SignInProvider::Type::Undefined;
    bool IsAnonymous = true;

    static UserData MakeNotSignedInData() { return {}; }

    bool operator==(const UserData&) const = default;
};

/// The current user, as a value that every per-user observer follows.
class UserWrapper final {
public:
    /// Whether anybody has been signed in during this run. It stays true after a sign-out.
    [[nodiscard]] bool IsValid() const { return _isValid; }

    /// Assigned at every notification of the authentication service, also when nothing changed.
    [[nodiscard]] IReadableData<Auth::UserData> UserData() const { return _userData; }

    /// The database path "users/<id>/<below>" of whoever is signed in, and the empty text while nobody is.
    [[nodiscard]] IReadableData<std::string> UserPath(std::string below) const;

    // Reading these before the user is valid is reported as an unexpected state.
    [[nodiscard]] bool IsSignedIn() const;
    [[nodiscard]] std::string UserId() const;
    [[nodiscard]] std::int64_t CreationTimestamp() const;
    [[nodiscard]] SignInProvider::Type CurrentUserProvider() const;

    void RefreshWithUser(const std::optional<Platform::AuthUser>& user);

private:
    [[nodiscard]] const Auth::UserData& Checked() const;

    bool _isValid = false;
    Variable<Auth::UserData> _userData;
};

} // namespace Orvak::Pelto::Auth
