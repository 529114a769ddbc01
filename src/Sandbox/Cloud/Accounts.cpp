#include "Sandbox/Cloud/Accounts.h"

#include "Base/Crypto.h"
#include "Base/Ids.h"
#include "Base/Text.h"
#include "Sandbox/State/State.h"

namespace Orvak::Sandbox {

using namespace Platform;

namespace {

constexpr const char* SigningKeyPath = "signingKey";
constexpr const char* IdTokenPurpose = "id";
constexpr auto TokenLifetime = std::chrono::hours(1);

std::string AccountPath(const std::string& userId) {
    return "players/" + userId + "/account";
}

std::string IdentityPath(std::string_view providerId, std::string_view handle) {
    return fmt::format("identities/{}/{}", providerId, handle);
}

} // namespace

namespace {

std::string SigningKey(State& state) {
    state.ledger.SetIfMissing(SigningKeyPath, Crypto::ToHex(Ids::Bytes(32)));
    return state.ledger.Get(SigningKeyPath).StringOr();
}

} // namespace

Accounts::Accounts(State& state) : _state(state), _signingKey(SigningKey(state)) {}

Credential Accounts::IssueCredential(std::string_view providerId, const std::string& handle) const {
    Credential credential{.providerId = std::string(providerId), .token = Sign(providerId, handle)};
    if (providerId == ProviderId::Twitter) credential.secret = Mac("secret", credential.token);
    return credential;
}

std::optional<AuthUser> Accounts::Find(const std::string& userId) const {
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
    const std::string userId = _state.NewId("player");
    const std::int64_t now = ToUnixMilliseconds(Clock::UtcNow());
    _state.ledger.Set(AccountPath(userId), DynamicMap{{"createdAt", now}, {"signedInAt", now}});
    return userId;
}

void Accounts::Link(const std::string& userId, const Credential& credential) {
    const std::string handle = HandleOf(credential);
    _state.ledger.Set(AccountPath(userId) + "/handles/" + credential.providerId, handle);
    _state.ledger.Set(IdentityPath(credential.providerId, handle), userId);
}

void Accounts::NoteSignIn(const std::string& userId) {
    // Equal times mean a first sign-in, so a later one must differ even while the clock stands still.
    const std::int64_t earliest = Find(userId).value().creationTimestamp + 1;
    _state.ledger.Set(AccountPath(userId) + "/signedInAt", std::max(earliest, ToUnixMilliseconds(Clock::UtcNow())));
}

void Accounts::Delete(const std::string& userId) {
    _state.Transact([&] {
        Deleted(userId);
        for (const auto& [providerId, handle] : _state.ledger.Get(AccountPath(userId) + "/handles").Entries())
            _state.ledger.Remove(IdentityPath(providerId, handle.AsString()));
        _state.ledger.Remove("players/" + userId);
        _state.database.Remove("users/" + userId);
    });
}

std::string Accounts::IssueIdToken(const std::string& userId) const {
    return Sign(IdTokenPurpose, userId);
}

std::optional<std::string> Accounts::VerifyIdToken(std::string_view token) const {
    const auto userId = Verify(IdTokenPurpose, token);
    return userId && Find(*userId) ? userId : std::nullopt;
}

bool Accounts::IssuedIdToken(std::string_view token) const {
    return IsSigned(IdTokenPurpose, Text::Split(token, '.'));
}

std::string Accounts::Mac(std::string_view purpose, std::string_view text) const {
    return Crypto::ToHex(Crypto::HmacSha256(_signingKey, fmt::format("{}:{}", purpose, text)));
}

std::string Accounts::Sign(std::string_view purpose, const std::string& subject) const {
    const std::string claim =
        fmt::format("{}.{}", Crypto::ToBase64Url(subject), ToUnixSeconds(Clock::UtcNow() + TokenLifetime));
    return claim + '.' + Mac(purpose, claim);
}

bool Accounts::IsSigned(std::string_view purpose, const std::vector<std::string>& parts) const {
    return parts.size() == 3 && Crypto::ConstantTimeEquals(parts[2], Mac(purpose, parts[0] + '.' + parts[1]));
}

std::optional<std::string> Accounts::Verify(std::string_view purpose, std::string_view token) const {
    const auto parts = Text::Split(token, '.');
    if (!IsSigned(purpose, parts)) return std::nullopt;
    if (Text::ParseInt64(parts[1]).value_or(0) < ToUnixSeconds(Clock::UtcNow())) return std::nullopt;
    return Crypto::FromBase64Url(parts[0]);
}

std::string Accounts::HandleOf(const Credential& credential) const {
    const bool isTwitter = credential.providerId == ProviderId::Twitter;
    if (!isTwitter && credential.providerId != ProviderId::Google)
        throw AuthException(AuthError::NoSuchProvider, "This sign-in provider is not supported.");
    const auto handle = Verify(credential.providerId, credential.token);
    if (!handle || (isTwitter && !Crypto::ConstantTimeEquals(credential.secret, Mac("secret", credential.token))))
        throw AuthException(AuthError::InvalidCredential, "The credential is malformed or has expired.");
    return *handle;
}

} // namespace Orvak::Sandbox
