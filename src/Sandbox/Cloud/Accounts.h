#pragma once

#include "Platform/Cloud/Auth.h"

#include <mutex>
#include <set>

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
    /// Whether `VerifyIdToken` would find a player for the token now. Safe on any thread: it reads the signing key,
    /// which never changes, the run's clock, and a copy of which players exist that is kept under a lock.
    [[nodiscard]] bool AcceptsIdToken(std::string_view token) const;

private:
    [[nodiscard]] std::string Mac(std::string_view purpose, std::string_view text) const;
    [[nodiscard]] std::string Sign(std::string_view purpose, const std::string& subject) const;
    [[nodiscard]] std::optional<std::string> Verify(std::string_view purpose, std::string_view token) const;
    [[nodiscard]] bool IsSigned(std::string_view purpose, const std::vector<std::string>& parts) const;
    [[nodiscard]] std::string HandleOf(const Platform::Credential& credential) const;
    /// Whose the token is, if it is signed and still good.
    [[nodiscard]] std::optional<std::string> HolderOf(std::string_view token) const;
    /// Follows a write to the ledger into the copy of which players exist.
    void NoteChange(const std::string& path);

    State& _state;
    const std::string _signingKey;
    /// The ids of the players whose accounts the ledger holds, for other threads.
    mutable std::mutex _playersMutex;
    std::set<std::string, std::less<>> _players;
    Connection _ledgerChanges;
};

} // namespace Orvak::Sandbox
