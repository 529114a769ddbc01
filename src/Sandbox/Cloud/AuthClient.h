#pragma once

#include "Platform/Cloud/Auth.h"

namespace Orvak::Sandbox {

class Accounts;
class Network;
class Tree;

/// The device's side of signing in. It remembers the signed-in player across runs.
class AuthClient final : public Platform::IAuth {
public:
    AuthClient(Accounts& accounts, Tree& device, const Network& network);

    std::optional<Platform::AuthUser> CurrentUser() const override;
    Task<Platform::AuthUser> SignIn(Platform::Credential credential) override;
    Task<Platform::AuthUser> SignInAnonymously() override;
    Task<Platform::AuthUser> SignInWithEmail(std::string email, std::string password) override;
    void SignOut() override;
    Task<std::string> IdToken(bool forceRefresh) override;
    Task<Platform::AuthUser> Link(Platform::Credential credential) override;
    Task<> Reauthenticate(Platform::Credential credential) override;
    /// Refused unless the player signed in or reauthenticated within the last five minutes.
    Task<> DeleteUser() override;

    /// Signs in without a round trip. `StateChanged` is left to the caller.
    Platform::AuthUser SignInAtOnce(const Platform::Credential& credential);

private:
    Task<> RoundTrip() const;
    [[nodiscard]] Platform::AuthUser RequireUser() const;
    void AnnounceLater();

    Accounts& _accounts;
    Tree& _device;
    const Network& _network;
};

} // namespace Orvak::Sandbox
