#pragma once

#include "Platform/Cloud/Auth.h"

namespace Orvak::Sandbox {

class State;

/// The identity service's side of signing in: the players that exist, and the tokens that prove who one is.
class Accounts final {
public:
    /// Raised inside the deletion's transaction, so that the player's data can go too.
    Event<const std::string&> Deleted;

    explicit Accounts(State& state);

    /// What an outside provider hands to someone who has proved to be its user `handle`.
    [[nodiscard]] Platform::Credential IssueCredential(std::string_view providerId, const std::string& handle) const;

    [[nodiscard]] std::optional<Platform::AuthUser> Find(const std::string& userId) const;
    /// The player that the credential belongs to, if any. A false credential throws `AuthException`.
    [[nodiscard]] std::optional<std::string> OwnerOf(const Platform::Credential& credential) const;

    /// Returns the id of a new player, who is anonymous until linked.
    std::string Create();
    void Link(const std::string& userId, const Platform::Credential& credential);
    void NoteSignIn(const std::string& userId);
    void Delete(const std::string& userId);

    /// Good for an hour.
    [[nodiscard]] std::string IssueIdToken(const std::string& userId) const;
    /// The player's id; nothing if the token is false or expired, or the player is gone.
    [[nodiscard]] std::optional<std::string> VerifyIdToken(std::string_view token) const;
    /// Whether this service issued the token, which may have expired since. Safe on any thread, as it reads only the
    /// signing key, which never changes.
    [[nodiscard]] bool IssuedIdToken(std::string_view token) const;

private:
    [[nodiscard]] std::string Mac(std::string_view purpose, std::string_view text) const;
    [[nodiscard]] std::string Sign(std::string_view purpose, const std::string& subject) const;
    [[nodiscard]] std::optional<std::string> Verify(std::string_view purpose, std::string_view token) const;
    [[nodiscard]] bool IsSigned(std::string_view purpose, const std::vector<std::string>& parts) const;
    [[nodiscard]] std::string HandleOf(const Platform::Credential& credential) const;

    State& _state;
    const std::string _signingKey;
};

} // namespace Orvak::Sandbox
