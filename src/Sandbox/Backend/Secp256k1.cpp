#include "Sandbox/Backend/Secp256k1.h"

#include "Base/Owned.h"

#include <secp256k1.h>
#include <secp256k1_recovery.h>
#include <stdexcept>

namespace Orvak::Sandbox::Secp256k1 {
namespace {

constexpr std::size_t ScalarSize = 32;
constexpr std::size_t CompressedSize = ScalarSize + 1;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void Require(bool isDone) {
    if (!isDone) throw std::runtime_error("A computation on the curve failed.");
}

/// Verifying and recovering need no tables of their own; signing and making keys take a context that does.
const secp256k1_context* Static() {
    // The library asks for its self test before this context is used, since no context made it.
    [[maybe_unused]] static const bool isTested = (secp256k1_selftest(), true);
    return secp256k1_context_static;
}

using Context = Owned<secp256k1_context, secp256k1_context_destroy>;

Context Signer() {
    Context context(secp256k1_context_create(SECP256K1_CONTEXT_NONE));
    Require(context != nullptr);
    return context;
}

void RequirePrivateKey(std::string_view privateKey) {
    if (privateKey.size() != ScalarSize || secp256k1_ec_seckey_verify(Static(), Bytes(privateKey)) != 1)
        throw std::invalid_argument("That is not a private key.");
}

std::string Compressed(const secp256k1_pubkey& key) {
    std::string bytes(CompressedSize, '\0');
    std::size_t size = bytes.size();
    Require(secp256k1_ec_pubkey_serialize(
                Static(), reinterpret_cast<unsigned char*>(bytes.data()), &size, &key, SECP256K1_EC_COMPRESSED) == 1 &&
            size == CompressedSize);
    return bytes;
}

} // namespace

std::string PublicKey(std::string_view privateKey) {
    RequirePrivateKey(privateKey);
    secp256k1_pubkey key;
    Require(secp256k1_ec_pubkey_create(Signer().get(), &key, Bytes(privateKey)) == 1);
    return Compressed(key);
}

Signature Sign(std::string_view privateKey, std::string_view digest) {
    RequirePrivateKey(privateKey);
    if (digest.size() != ScalarSize) throw std::invalid_argument("That is not a digest.");
    // The library's nonce follows from the key and the digest, and its S is always the lower one.
    secp256k1_ecdsa_recoverable_signature signature;
    Require(secp256k1_ecdsa_sign_recoverable(
                Signer().get(), &signature, Bytes(digest), Bytes(privateKey), nullptr, nullptr) == 1);
    Signature result{std::string(2 * ScalarSize, '\0')};
    Require(secp256k1_ecdsa_recoverable_signature_serialize_compact(Static(),
                reinterpret_cast<unsigned char*>(result.compact.data()), &result.recoveryId, &signature) == 1);
    return result;
}

bool Verify(std::string_view publicKey, std::string_view digest, std::string_view compact) {
    if (compact.size() != 2 * ScalarSize || digest.size() != ScalarSize) return false;
    secp256k1_pubkey key;
    secp256k1_ecdsa_signature signature;
    return secp256k1_ec_pubkey_parse(Static(), &key, Bytes(publicKey), publicKey.size()) == 1 &&
           secp256k1_ecdsa_signature_parse_compact(Static(), &signature, Bytes(compact)) == 1 &&
           secp256k1_ecdsa_verify(Static(), &signature, Bytes(digest), &key) == 1;
}

std::optional<std::string> Recover(std::string_view digest, std::string_view compact, int recoveryId) {
    if (compact.size() != 2 * ScalarSize || digest.size() != ScalarSize || recoveryId < 0 || recoveryId > 3)
        return std::nullopt;
    secp256k1_ecdsa_recoverable_signature signature;
    secp256k1_pubkey key;
    // The library refuses an R whose x would not be below the field's prime, and an R or S that is zero or too big.
    if (secp256k1_ecdsa_recoverable_signature_parse_compact(Static(), &signature, Bytes(compact), recoveryId) != 1 ||
        secp256k1_ecdsa_recover(Static(), &key, &signature, Bytes(digest)) != 1)
        return std::nullopt;
    return Compressed(key);
}

} // namespace Orvak::Sandbox::Secp256k1
