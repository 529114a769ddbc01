/*
 * Keeps the players' accounts in the ledger, and issues and checks the signed tokens that stand
 * for them. A linked handle is stored twice, under the player's account and under "identities",
 * where it leads back to the player. `Sign` and `Verify` serve both credentials and id tokens,
 * which differ by the purpose that goes into the MAC. `_players` mirrors the ids that have an
 * account; the ledger's change event keeps it current, and `_playersMutex` guards it so that
 * `AcceptsIdToken` need not read the ledger.
 */
#include "Sandbox/Cloud/Accounts.h"

#include "Base/Crypto.h"
#include "Base/Ids.h"
#include "Base/Text.h"
#include "Sandbox/State/State.h"

#include <limits>

namespace Orvak::Sandbox {

using namespace Platform;

namespace {

constexpr const char* SigningKeyPath = "signingKey";
constexpr const char* IdTokenPurpose = "id";
constexpr auto TokenLifetime = std::chrono::hours(1);
constexpr std::string_view PlayerKind = "player";
constexpr std::string_view PlayersPath = "players";

/// The longest token that is issued: the longest id that `Create` gives, a kind and a 64-bit count, in base 64
/// without padding; a time in the years 1 to 9999, which takes at most twelve characters; and the MAC in hex.
constexpr std::size_t LongestPlayerId = PlayerKind.size() + 1 + std::numeric_limits<std::int64_t>::digits10 + 1;
// An id of at most 6 + 1 + 19 = 26 bytes takes 35 characters in base 64, so the limit is 35 + 1 +
// 12 + 1 + 64 = 113.
constexpr std::size_t LongestIdToken = (LongestPlayerId * 4 + 2) / 3 + 1 + 12 + 1 + 64;

std::string AccountPath(const std::string& userId) {
    return "players/" + userId + "/account";
}

std::string IdentityPath(std::string_view providerId, std::string_view handle) {
    return fmt::format("identities/{}/{}", providerId, handle);
}

} // namespace

namespace {

std::string SigningKey(State& state) {
    // A key that the ledger already holds is kept, since a new one would make every token signed
    // before fail.
    state.ledger.SetIfMissing(SigningKeyPath, Crypto::ToHex(Ids::Bytes(32)));
    return state.ledger.Get(SigningKeyPath).StringOr();
}

} // namespace

Accounts::Accounts(State& state)
    : _state(state),
      _signingKey(SigningKey(state)),
      _ledgerChanges(
          state.ledger.Changed.Connect([this](const std::string& path, const Dynamic&) { NoteChange(path); })) {
    // The event tells only of later changes, so the set is first filled from what the ledger holds
    // now.
    NoteChange(std::string(PlayersPath));
}

Credential Accounts::IssueCredential(std::string_view providerId, const std::string& handle) const {
    Credential credential{.providerId = std::string(providerId), .token = Sign(providerId, handle)};
    // The secret is a MAC over the token, so `HandleOf` can work it out again and nothing needs to
    // be stored.
    if (providerId == ProviderId::Twitter) credential.secret = Mac("secret", credential.token);
    return credential;
}

std::optional<AuthUser> Accounts::Find(const std::string& userId) const {
    // An id that is no key counts as unknown and does not become part of a path.
    const Dynamic account = Tree::IsKey(userId) ? _state.ledger.Get(AccountPath(userId)) : Dynamic();
    if (account.IsNull()) return std::nullopt;
    return AuthUser{
        .userId = userId,
        .creationTimestamp = account["createdAt"].Int64Or(),
        .lastSignInTimestamp = account["signedInAt"].Int64Or(),
        .isAnonymous = !account.Has("handles"),
        .providerIds = account["handles"].Entries().Keys(),
    };
}

std::optional<std::string> Accounts::OwnerOf(const Credential& credential) const {
    const Dynamic owner = _state.ledger.Get(IdentityPath(credential.providerId, HandleOf(credential)));
    return owner.IsString() ? std::optional(owner.AsString()) : std::nullopt;
}

std::string Accounts::Create() {
    const std::string userId = _state.NewId(PlayerKind);
    const std::int64_t now = ToUnixMilliseconds(Clock::UtcNow());
    _state.ledger.Set(AccountPath(userId), DynamicMap{{"createdAt", now}, {"signedInAt", now}});
    return userId;
}

void Accounts::Link(const std::string& userId, const Credential& credential) {
    // Throws for a bad credential, before either of the two entries is written.
    const std::string handle = HandleOf(credential);
    _state.ledger.Set(AccountPath(userId) + "/handles/" + credential.providerId, handle);
    _state.ledger.Set(IdentityPath(credential.providerId, handle), userId);
}

void Accounts::NoteSignIn(const std::string& userId) {
    // Equal times mean a first sign-in, so a later one must differ even while the clock stands still.
    const std::int64_t earliest = Find(userId).value().creationTimestamp + 1;
    // An account created at 1000 and signed in again at 1000 gets 1001. An unknown player has
    // already made `value()` throw.
    _state.ledger.Set(AccountPath(userId) + "/signedInAt", std::max(earliest, ToUnixMilliseconds(Clock::UtcNow())));
}

void Accounts::Delete(const std::string& userId) {
    _state.Transact([&] {
        // Listeners are told first, while the account can still be read. The handles come next, as
        // they name the identities to remove and go away with the player's subtree.
        Deleted(userId);
        for (const auto& [providerId, handle] : _state.ledger.Get(AccountPath(userId) + "/handles").Entries())
            _state.ledger.Remove(IdentityPath(providerId, handle.AsString()));
        _state.ledger.Remove("players/" + userId);
        _state.database.Remove("users/" + userId);
    });
}

std::string Accounts::IssueIdToken(const std::string& userId) const {
    std::string token = Sign(IdTokenPurpose, userId);
    // Fails at once here, as `HolderOf` would turn such a token away on every later use.
    if (token.size() > LongestIdToken)
        throw std::logic_error(fmt::format("\"{}\" is longer than a player's id", userId));
    return token;
}

std::optional<std::string> Accounts::VerifyIdToken(std::string_view token) const {
    const auto userId = HolderOf(token);
    // A signed token can outlast its account, so a deleted player's token is refused even before
    // it expires.
    return userId && Find(*userId) ? userId : std::nullopt;
}

bool Accounts::AcceptsIdToken(std::string_view token) const {
    const auto userId = HolderOf(token);
    if (!userId) return false;
    // The MAC is worked out before the lock is taken, so the lock covers just the lookup.
    const std::lock_guard lock(_playersMutex);
    return _players.contains(*userId);
}

std::optional<std::string> Accounts::HolderOf(std::string_view token) const {
    // The MAC takes time in the token's length, which no one else should choose.
    return token.size() <= LongestIdToken ? Verify(IdTokenPurpose, token) : std::nullopt;
}

void Accounts::NoteChange(const std::string& path) {
    // A change at "players" or above it can touch any player, so the whole set is built anew; one
    // below it concerns a single player.
    if (Tree::IsWithin(PlayersPath, path)) {
        std::set<std::string, std::less<>> players;
        for (std::string& userId : _state.ledger.Keys(PlayersPath)) {
            if (_state.ledger.Has(AccountPath(userId))) players.insert(std::move(userId));
        }
        // The ledger is read before locking, and the old set is freed after the lock is gone, so
        // other threads wait only for the swap.
        const std::lock_guard lock(_playersMutex);
        _players.swap(players);
    } else if (Tree::IsWithin(path, PlayersPath)) {
        // "players/p7/account/signedInAt" gives "p7". Whether the account exists is then asked of
        // the ledger, since the change may be a write or a removal.
        const std::string userId = Text::Split(path, '/')[1];
        const bool exists = _state.ledger.Has(AccountPath(userId));
        const std::lock_guard lock(_playersMutex);
        if (exists) {
            _players.insert(userId);
        } else {
            _players.erase(userId);
        }
    }
}

std::string Accounts::Mac(std::string_view purpose, std::string_view text) const {
    // The purpose is part of what is signed, so a token made for one purpose fails under another.
    return Crypto::ToHex(Crypto::HmacSha256(_signingKey, fmt::format("{}:{}", purpose, text)));
}

std::string Accounts::Sign(std::string_view purpose, const std::string& subject) const {
    // The claim is the subject in base 64 and the expiry in Unix seconds. Neither contains a dot,
    // so splitting the token at dots gives exactly three parts.
    const std::string claim =
        fmt::format("{}.{}", Crypto::ToBase64Url(subject), ToUnixSeconds(Clock::UtcNow() + TokenLifetime));
    return claim + '.' + Mac(purpose, claim);
}

bool Accounts::IsSigned(std::string_view purpose, const std::vector<std::string>& parts) const {
    // The count is checked first, as the parts are read by index. The comparison takes the same
    // time wherever the MACs differ.
    return parts.size() == 3 && Crypto::ConstantTimeEquals(parts[2], Mac(purpose, parts[0] + '.' + parts[1]));
}

std::optional<std::string> Accounts::Verify(std::string_view purpose, std::string_view token) const {
    const auto parts = Text::Split(token, '.');
    if (!IsSigned(purpose, parts)) return std::nullopt;
    // Reached only with a valid MAC. A token signed at second 1000 expires at 4600: it still
    // passes in that second and fails from 4601 on. A time that cannot be parsed counts as 0, thus
    // as expired.
    if (Text::ParseInt64(parts[1]).value_or(0) < ToUnixSeconds(Clock::UtcNow())) return std::nullopt;
    return Crypto::FromBase64Url(parts[0]);
}

std::string Accounts::HandleOf(const Credential& credential) const {
    const bool isTwitter = credential.providerId == ProviderId::Twitter;
    // The provider's id serves as the purpose below, so it must be a known one first; otherwise a
    // credential naming "id" as its provider could pass with an id token.
    if (!isTwitter && credential.providerId != ProviderId::Google)
        throw AuthException(AuthError::NoSuchProvider, "This sign-in provider is not supported.");
    const auto handle = Verify(credential.providerId, credential.token);
    // Only Twitter's credentials carry a secret, so only theirs is compared; a bad token and a bad
    // secret give the same error.
    if (!handle || (isTwitter && !Crypto::ConstantTimeEquals(credential.secret, Mac("secret", credential.token))))
        throw AuthException(AuthError::InvalidCredential, "The credential is malformed or has expired.");
    return *handle;
}

} // namespace Orvak::Sandbox
