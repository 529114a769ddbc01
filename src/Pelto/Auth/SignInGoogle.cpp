/*
 * Asks the platform's Google sign-in for an ID token and wraps it as a credential for the
 * authentication service.
 */
#include "Pelto/Auth/SignInGoogle.h"

#include "Pelto/Core/OLog.h"
#include "Pelto/Core/PeltoPrivateConfig.h"
#include "Platform/Cloud/Auth.h"
#include "Platform/Services.h"

namespace Orvak::Pelto::Auth {

// `requestIdToken` has to stay on, because SignIn builds the credential from the ID token alone.
SignInGoogle::SignInGoogle(const PeltoPrivateConfig& privateConfig)
    : _configuration{.webClientId = privateConfig.googleWebClientId, .requestIdToken = true, .useGameSignIn = false} {}

Task<Platform::Credential> SignInGoogle::SignIn() {
    const Platform::GoogleUser user = co_await Platform::Current().googleSignIn.SignIn(_configuration);
    OLog::Info("Google Sign In success, getting credential");
    co_return Platform::Credential::Google(user.idToken);
}

} // namespace Orvak::Pelto::Auth
