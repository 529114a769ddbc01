#pragma once

#include "Pelto/Auth/SignInProvider.h"
#include "Platform/GoogleSignIn.h"

namespace Orvak::Pelto::Auth {

/// Signs in through the phone's account chooser, which only the player can cancel.
class SignInGoogle final : public SignInProvider {
public:
    explicit SignInGoogle(const PeltoPrivateConfig& privateConfig);

    Task<Platform::Credential> SignIn() override;

private:
    Platform::GoogleSignInConfiguration _configuration;
};

} // namespace Orvak::Pelto::Auth
