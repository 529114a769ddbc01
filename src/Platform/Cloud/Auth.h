#pragma once

#include "Base/Event.h"
#include "Base/Task.h"
#include "Platform/Cloud/CloudException.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvak::Platform {

enum class AuthError {
    Failure = 1,
    InvalidCredential = 4,
    UserDisabled = 5,
    AccountExistsWithDifferentCredentials = 6,
    EmailAlreadyInUse = 8,
    RequiresRecentLogin = 9,
    CredentialAlreadyInUse = 10,
    InvalidEmail = 11,
    WrongPassword = 12,
    TooManyRequests = 13,
    UserNotFound = 14,
    ProviderAlreadyLinked = 15,
    NoSuchProvider = 16,
    UserTokenExpired = 18,
    NetworkRequestFailed = 19,
    UserMismatch = 22,
    KeychainError = 50,
    Cancelled = 58,
    UnverifiedEmail = 74,
};

/// The enumerator's name, or the number for a code that has none.
std::string AuthErrorName(int code);

class AuthException final : public CloudException {
public:
    AuthException(AuthError error, const std::string& message) : CloudException(static_cast<int>(error), message) {}

    AuthError Error() const { return static_cast<AuthError>(Code()); }
};

namespace ProviderId {
inline constexpr std::string_view Apple = "apple";
inline constexpr std::string_view Google = "google";
inline constexpr std::string_view Twitter = "twitter";
} // namespace ProviderId

/// Proof of an outside identity. Never log one.
struct Credential {
    std::string providerId;
    std::string token;
    std::string secret;

    static Credential Google(std::string idToken);
    static Credential Twitter(std::string accessToken, std::string tokenSecret);
};

struct AuthUser {
    std::string userId;
    std::int64_t creationTimestamp = 0;   ///< Unix milliseconds.
    std::int64_t lastSignInTimestamp = 0; ///< Unix milliseconds; equals the creation time after a first sign-in.
    bool isAnonymous = false;
    std::vector<std::string> providerIds;
};

/// Who is playing. The sign-in outlasts the run. Tasks fail with `AuthException`.
class IAuth {
public:
    virtual ~IAuth() = default;

    /// Raised on a later frame once the restored sign-in is known, and after each sign-in, sign-out and deletion
    /// (before their task ends).
    Event<> StateChanged;

    virtual std::optional<AuthUser> CurrentUser() const = 0;
    virtual Task<AuthUser> SignIn(Credential credential) = 0;
    virtual Task<AuthUser> SignInAnonymously() = 0;
    virtual Task<AuthUser> SignInWithEmail(std::string email, std::string password) = 0;
    virtual void SignOut() = 0;

    // These act on the current user.
    virtual Task<std::string> IdToken(bool forceRefresh) = 0;
    virtual Task<AuthUser> Link(Credential credential) = 0;
    virtual Task<> Reauthenticate(Credential credential) = 0;
    virtual Task<> DeleteUser() = 0;
};

} // namespace Orvak::Platform
