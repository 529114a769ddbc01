/*
 * Puts plain string functions over the Crypto primitives. Encryption and decryption turn failure
 * into a log entry and an empty text, while the two digests pass their result straight on.
 */
#include "Pelto/Core/EncryptionUtility.h"

#include "Base/Crypto.h"
#include "Base/Ids.h"
#include "Pelto/Core/OLog.h"

namespace Orvak::Pelto {
namespace {

/// A new salt for each text, drawn as ids are, so that a run that repeats its ids writes the same texts again.
std::string NewSalt() {
    // One zero byte discards the whole draw, so the returned salt holds none.
    std::string salt = Ids::Bytes(Crypto::SaltSize);
    while (salt.find('\0') != std::string::npos) salt = Ids::Bytes(Crypto::SaltSize);
    return salt;
}

} // namespace

std::string EncryptionUtility::AesEncrypt(std::string_view plainText, std::string_view passphrase) {
    try {
        // Thrown into the handler below, so that empty input is logged and answered just like a
        // failure inside Crypto.
        if (plainText.empty()) throw std::invalid_argument("plainText is empty");
        return Crypto::EncryptWithPassphrase(plainText, passphrase, NewSalt());
    } catch (const std::exception& error) {
        OLog::Error(fmt::format("Failed to encrypt string: {}", error.what()));
        return "";
    }
}

std::string EncryptionUtility::AesDecrypt(std::string_view cipherText, std::string_view passphrase) {
    if (auto plainText = Crypto::DecryptWithPassphrase(cipherText, passphrase)) return *plainText;
    OLog::Error("Failed to decrypt string: the text is malformed or the passphrase is wrong");
    return "";
}

std::string EncryptionUtility::EncodeToHmacSha1(std::string_view message, std::string_view secret) {
    // The arguments change places: Crypto takes the secret first.
    return Crypto::HmacSha1(secret, message);
}

std::string EncryptionUtility::EncodeToSha256(std::string_view text) {
    return Crypto::ToHex(Crypto::Sha256(text));
}

} // namespace Orvak::Pelto
