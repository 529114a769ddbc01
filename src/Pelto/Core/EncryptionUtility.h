#pragma once

#include <string>
#include <string_view>

namespace Orvak::Pelto {

/// The cryptography that the SDK shares with its backend.
namespace EncryptionUtility {

/// Base64 text in OpenSSL's salted format, with a new salt each time. A failure, an empty plain text among them, is
/// logged and gives "". Main thread only.
std::string AesEncrypt(std::string_view plainText, std::string_view passphrase);
/// A failure is logged and gives "".
std::string AesDecrypt(std::string_view cipherText, std::string_view passphrase);

/// The 20 raw bytes.
std::string EncodeToHmacSha1(std::string_view message, std::string_view secret);
/// In lower-case hexadecimal.
std::string EncodeToSha256(std::string_view text);

} // namespace EncryptionUtility

} // namespace Orvak::Pelto
