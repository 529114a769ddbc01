#include "Pelto/Core/EncryptionUtility.h"

#include "Base/Crypto.h"
#include "Pelto/Core/OLog.h"

namespace Orvak::Pelto {

std::string EncryptionUtility::AesEncrypt(std::string_view plainText, std::string_view passphrase) {
    try {
        if (plainText.empty()) throw std::invalid_argument("plainText is empty");
        return Crypto::EncryptWithPassphrase(plainText, passphrase);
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
    return Crypto::HmacSha1(secret, message);
}

std::string EncryptionUtility::EncodeToSha256(std::string_view text) {
    return Crypto::ToHex(Crypto::Sha256(text));
}

} // namespace Orvak::Pelto
