#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Signatures on the curve of Lightning node keys. Keys and digests are raw bytes: a private key has 32, a public key
/// is compressed to 33, and a digest has 32.
namespace Orvak::Sandbox::Secp256k1 {

/// R and S of 32 bytes each, with the id that recovers the signer's key from them.
struct Signature {
    std::string compact;
    int recoveryId = 0;
};

/// Throws `std::invalid_argument` for a key that is not on the curve's scalar range.
std::string PublicKey(std::string_view privateKey);
/// Deterministic, so that a seeded run writes the same signatures, and with the lower of the two values of S.
Signature Sign(std::string_view privateKey, std::string_view digest);
/// Refuses a signature with the higher value of S, as a node does.
bool Verify(std::string_view publicKey, std::string_view digest, std::string_view compact);
/// The key that made the signature; nothing if none can have.
std::optional<std::string> Recover(std::string_view digest, std::string_view compact, int recoveryId);

} // namespace Orvak::Sandbox::Secp256k1
