#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

/// Bytes are held in strings. Digests are raw; pass them to `ToHex` or `ToBase64`. Usable from any thread.
namespace Orvak::Crypto {

/// From the system's secure generator, so never repeated by a seed.
std::string SecureBytes(std::size_t count);
/// A random GUID in lower case: "3f2a9c1e-7b4d-4e0a-9c55-0d6f1b2a8e47".
std::string NewGuid();
/// Sixteen random bytes, marked and written as a GUID of version 4 like those of `NewGuid`.
std::string GuidOf(std::string bytes);

/// Lower case.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);
std::string ToBase64(std::string_view bytes);
/// Whitespace is ignored; the padding is required.
std::optional<std::string> FromBase64(std::string_view text);
/// With '-' and '_', and without padding.
std::string ToBase64Url(std::string_view bytes);
std::optional<std::string> FromBase64Url(std::string_view text);

std::string Md5(std::string_view data);
std::string Sha256(std::string_view data);
/// Of the parts one after the other, without joining them first.
std::string Sha256Parts(std::initializer_list<std::string_view> parts);
std::string HmacSha1(std::string_view key, std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);
/// Takes the same time wherever the two differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

/// AES-256-CBC with PKCS#7 padding. Both throw `std::invalid_argument` unless the key has 32 bytes and the vector 16.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// The size of a passphrase's salt. The salts of `EncryptWithPassphrase` hold no zero byte.
inline constexpr std::size_t SaltSize = 8;

/// Base64 of "Salted__", eight random bytes and the AES-256-CBC cipher text, the key and the vector being derived from
/// passphrase and salt by MD5: what `openssl enc -aes-256-cbc -md md5 -a -A` writes.
std::string EncryptWithPassphrase(std::string_view plain, std::string_view passphrase);
/// With the given salt, which a caller draws where a run must repeat. Throws `std::invalid_argument` unless it has
/// `SaltSize` bytes, none of them zero.
std::string EncryptWithPassphrase(std::string_view plain, std::string_view passphrase, std::string_view salt);
std::optional<std::string> DecryptWithPassphrase(std::string_view base64, std::string_view passphrase);

} // namespace Orvak::Crypto
