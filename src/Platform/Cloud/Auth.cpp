/*
 * Turns numeric sign-in error codes into readable names and builds the credentials for two
 * identity providers.
 */
#include "Platform/Cloud/Auth.h"

namespace Orvak::Platform {

std::string AuthErrorName(int code) {
    // The cast is defined for any int, since the enum's underlying type is int. With no default
    // case, a compiler that checks switches can report an enumerator that has no name here.
    switch (static_cast<AuthError>(code)) {
    case AuthError::Failure: return "Failure";
    case AuthError::InvalidCredential: return "InvalidCredential";
    case AuthError::UserDisabled: return "UserDisabled";
    case AuthError::AccountExistsWithDifferentCredentials: return "AccountExistsWithDifferentCredentials";
    case AuthError::EmailAlreadyInUse: return "EmailAlreadyInUse";
    case AuthError::RequiresRecentLogin: return "RequiresRecentLogin";
    case AuthError::CredentialAlreadyInUse: return "CredentialAlreadyInUse";
    case AuthError::InvalidEmail: return "InvalidEmail";
    case AuthError::WrongPassword: return "WrongPassword";
    case AuthError::TooManyRequests: return "TooManyRequests";
    case AuthError::UserNotFound: return "UserNotFound";
    case AuthError::ProviderAlreadyLinked: return "ProviderAlreadyLinked";
    case AuthError::NoSuchProvider: return "NoSuchProvider";
    case AuthError::UserTokenExpired: return "UserTokenExpired";
    case AuthError::NetworkRequestFailed: return "NetworkRequestFailed";
    case AuthError::UserMismatch: return "UserMismatch";
    case AuthError::KeychainError: return "KeychainError";
    case AuthError::Cancelled: return "Cancelled";
    case AuthError::UnverifiedEmail: return "UnverifiedEmail";
    }
    // Reached by codes without an enumerator: 5 returns "UserDisabled" above, but 7 ends here as
    // "7".
    return std::to_string(code);
}

Credential Credential::Google(std::string idToken) {
    // The secret stays empty. The std::string call is needed because a string_view doesn't convert
    // to a string implicitly.
    return {.providerId = std::string(ProviderId::Google), .token = std::move(idToken)};
}

Credential Credential::Twitter(std::string accessToken, std::string tokenSecret) {
    // Filled by position, so the order must match the struct's fields: swapping token and secret
    // would still compile, as both are strings.
    return {std::string(ProviderId::Twitter), std::move(accessToken), std::move(tokenSecret)};
}

} // namespace Orvak::Platform
