#pragma once

#include "Base/Task.h"

#include <stdexcept>
#include <string>

namespace Orvak::Platform {

struct GoogleSignInConfiguration {
    std::string webClientId;
    bool requestIdToken = false;
    bool useGameSignIn = false;
};

struct GoogleUser {
    std::string displayName;
    std::string email;
    std::string idToken; ///< Empty unless the configuration asked for it.
};

class GoogleSignInException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IGoogleSignIn {
public:
    virtual ~IGoogleSignIn() = default;

    /// Lets the player choose an account. A cancel or a wrong client id fails with `GoogleSignInException`.
    virtual Task<GoogleUser> SignIn(GoogleSignInConfiguration configuration) = 0;
};

} // namespace Orvak::Platform
