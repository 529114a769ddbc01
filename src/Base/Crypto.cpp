/*
 * Wraps OpenSSL's random bytes, digests, HMACs and AES in functions that take and return strings,
 * along with the hex and Base64 forms of such bytes. A failure of the library itself throws, while
 * the decoding and decrypting functions answer malformed input with an empty optional. Passphrase
 * encryption builds on the rest: it derives key and vector from passphrase and salt, encrypts,
 * puts a header with the salt in front and writes it all as Base64. Decryption takes the salt back
 * out of that header to derive the same secret.
 */
#include "Base/Crypto.h"

#include "Base/Text.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace Orvak::Crypto {
namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;
constexpr std::string_view SaltedMark = "Salted__";
constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// An empty view may hold a null pointer, which OpenSSL can take to mean "not given":
// `EVP_BytesToKey` would then return the key length without deriving anything. This pointer is
// never null for an empty view.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int SizeOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The cryptography library failed.");
}

std::string Digest(const EVP_MD* kind, std::string_view data) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(EVP_Digest(In(data), data.size(), Out(digest), nullptr, kind, nullptr) == 1);
    return digest;
}

std::string Hmac(const EVP_MD* kind, std::string_view key, std::string_view data) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(HMAC(kind, In(key), SizeOf(key), In(data), data.size(), Out(digest), nullptr) != nullptr);
    return digest;
}

// The values are those that `EVP_CipherInit_ex` expects for its last argument.
enum Direction { Decrypt = 0, Encrypt = 1 };

// A key or vector of the wrong size is the caller's mistake and throws; input that cannot be
// processed gives an empty optional.
std::optional<std::string> Aes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != KeySize || iv.size() != BlockSize) {
        throw std::invalid_argument("AES-256 needs a key of 32 bytes and a vector of 16.");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), direction) == 1);

    // Padding adds 1 to 16 bytes, so one spare block is enough. For 20 bytes of plain text the
    // buffer has 36, the update writes 16 and the final call 16 more, and the result is cut to 32.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), Out(output), &body, In(input), SizeOf(input)) != 1) return std::nullopt;
    // The padding is checked only here when decrypting, so a wrong key or a cut-off text usually
    // shows up at this step.
    if (EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) != 1) return std::nullopt;
    output.resize(body + tail);
    return output;
}

struct Secret {
    std::string key = std::string(KeySize, '\0');
    std::string iv = std::string(BlockSize, '\0');
};

Secret Derive(std::string_view passphrase, std::string_view salt) {
    Secret secret;
    // The function reads eight bytes of salt without being told a length, so `salt` must have
    // `SaltSize` bytes. Digest and round count are part of the format: with others, texts already
    // written could no longer be decrypted.
    Require(EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), In(salt), In(passphrase), SizeOf(passphrase), 1,
                Out(secret.key), Out(secret.iv)) != 0);
    return secret;
}

} // namespace

std::string SecureBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), SizeOf(bytes)) == 1);
    return bytes;
}

std::string NewGuid() {
    return GuidOf(SecureBytes(16));
}

std::string GuidOf(std::string bytes) {
    if (bytes.size() != 16) throw std::invalid_argument("A GUID is made of 16 bytes.");
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // Version 4: random.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // The standard variant.
    std::string text = ToHex(bytes);
    // The positions are those in the finished text, so the dashes must go in from left to right:
    // each one shifts the digits after it.
    for (const std::size_t at : {8, 13, 18, 23}) text.insert(at, "-");
    return text;
}

std::string ToHex(std::string_view bytes) {
    // `In` makes the bytes unsigned, so each prints as exactly two digits.
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (const char* at = text.data(); at != text.data() + text.size(); at += 2) {
        unsigned char byte = 0;
        // Both characters must be consumed: "4g" stops after the first and is refused, where
        // checking only for an error would accept it as 4.
        if (std::from_chars(at, at + 2, byte, 16).ptr != at + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // `EVP_EncodeBlock` also writes a terminating zero, hence the extra byte, which the resize
    // drops again. Five bytes need 8 characters and a buffer of 9.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return Text::Whitespace.find(c) != std::string_view::npos; });
    const std::string digits = Text::TrimEnd(compact, "=");
    const std::size_t padding = compact.size() - digits.size();
    // An "=" anywhere but at the end stays in `digits` and fails the alphabet check.
    if (compact.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(Base64Alphabet) != std::string::npos) {
        return std::nullopt;
    }
    std::string bytes(compact.size() / 4 * 3, '\0');
    Require(EVP_DecodeBlock(Out(bytes), In(compact), SizeOf(compact)) >= 0);
    // `EVP_DecodeBlock` yields three bytes for every four characters and decodes padding as zeros.
    // "QUI=" gives three bytes, of which the last is dropped to leave "AB".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToBase64Url(std::string_view bytes) {
    return Text::Replace(Text::Replace(Text::TrimEnd(ToBase64(bytes), "="), "+", "-"), "/", "_");
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    std::string standard = Text::Replace(Text::Replace(text, "-", "+"), "_", "/");
    // Rounds the length up to a multiple of four: 6 characters become 8 with "==". A length of 5
    // would get three signs, which `FromBase64` refuses.
    standard.resize((standard.size() + 3) / 4 * 4, '=');
    return FromBase64(standard);
}

std::string Md5(std::string_view data) {
    return Digest(EVP_md5(), data);
}

std::string Sha256(std::string_view data) {
    return Digest(EVP_sha256(), data);
}

// The bounds between parts leave no trace: "ab", "c" and "a", "bc" both give the digest of "abc".
std::string Sha256Parts(std::initializer_list<std::string_view> parts) {
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Require(context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1);
    for (const std::string_view part : parts) Require(EVP_DigestUpdate(context.get(), In(part), part.size()) == 1);
    std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
    Require(EVP_DigestFinal_ex(context.get(), Out(digest), nullptr) == 1);
    return digest;
}

std::string HmacSha1(std::string_view key, std::string_view data) {
    return Hmac(EVP_sha1(), key, data);
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    return Hmac(EVP_sha256(), key, data);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // The sizes must be compared first, because `CRYPTO_memcmp` reads the same number of bytes
    // from both.
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Aes(Encrypt, plain, key, iv).value();
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes(Decrypt, cipher, key, iv);
}

std::string EncryptWithPassphrase(std::string_view plain, std::string_view passphrase) {
    // The overload below refuses a salt with a zero byte, so the whole salt is drawn again until
    // it has none. About one draw in 32 is repeated.
    std::string salt = SecureBytes(SaltSize);
    while (salt.find('\0') != std::string::npos) salt = SecureBytes(SaltSize);
    return EncryptWithPassphrase(plain, passphrase, salt);
}

std::string EncryptWithPassphrase(std::string_view plain, std::string_view passphrase, std::string_view salt) {
    if (salt.size() != SaltSize || salt.find('\0') != std::string_view::npos) {
        throw std::invalid_argument("A salt is made of 8 bytes, none of them zero.");
    }
    const Secret secret = Derive(passphrase, salt);
    return ToBase64(std::string(SaltedMark) + std::string(salt) + AesEncrypt(plain, secret.key, secret.iv));
}

std::optional<std::string> DecryptWithPassphrase(std::string_view base64, std::string_view passphrase) {
    constexpr std::size_t HeaderSize = SaltedMark.size() + SaltSize;
    const auto bytes = FromBase64(base64);
    // Text shorter than the 16 bytes of mark and salt has to stop here, or `substr` would throw
    // instead of the function returning an empty optional.
    if (!bytes || bytes->size() < HeaderSize) return std::nullopt;
    const Secret secret = Derive(passphrase, bytes->substr(SaltedMark.size(), SaltSize));
    return AesDecrypt(bytes->substr(HeaderSize), secret.key, secret.iv);
}

} // namespace Orvak::Crypto
