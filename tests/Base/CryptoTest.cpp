/*
 * Holds the hashes, Base64, passphrase encryption and GUIDs to fixed outside results where there
 * are some, and to round trips or a pattern where the output is random. The encrypted sample also
 * supplies the salt with which the same text must be reproduced.
 */
#include "Base/Crypto.h"

#include <gmock/gmock.h>

namespace Orvak::Crypto {
namespace {

TEST(CryptoTest, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The parts hash as if joined, "abc" here, and an empty part adds nothing.
    EXPECT_EQ(ToHex(Sha256Parts({"a", "", "bc"})), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha1("Jefe", "what do ya want for nothing?")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST(CryptoTest, Base64HandlesEveryPaddingAndRefusesTheRest) {
    // Lengths of 0 to 3 bytes meet each padding. The last case yields + and /, the two characters
    // that the URL form replaces.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
        EXPECT_EQ(FromBase64Url(ToBase64Url(bytes)), bytes);
    }
    // In turn: padding left out, too much padding, data after the padding, and a character outside
    // the alphabet.
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm*="}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(CryptoTest, ThePassphraseFormatIsThatOfTheOpensslCommand) {
    const std::string fromOpenssl = "U2FsdGVkX18yEOKl9M106dsiMhXZ6BdABudJRqe6XLQ=";
    EXPECT_EQ(DecryptWithPassphrase(fromOpenssl, "secret"), "héllo");
    EXPECT_FALSE(DecryptWithPassphrase(fromOpenssl, "wrong"));
    // The marker alone, with neither salt nor encrypted text after it, must be refused rather than
    // read past its end.
    EXPECT_FALSE(DecryptWithPassphrase(ToBase64("Salted__"), "secret"));

    const std::string ours = EncryptWithPassphrase("héllo", "secret");
    EXPECT_EQ(DecryptWithPassphrase(ours, "secret"), "héllo");
    // Without a given salt each call draws its own, so equal input gives different output.
    EXPECT_NE(EncryptWithPassphrase("héllo", "secret"), ours);

    // A salt of the caller's own gives what the command wrote with it.
    const std::string salt = FromBase64(fromOpenssl)->substr(8, 8);
    EXPECT_EQ(EncryptWithPassphrase("héllo", "secret", salt), fromOpenssl);
    // Seven bytes, nine bytes, and eight with a NUL among them: the right length alone is not
    // enough.
    for (const std::string& bad : {salt.substr(1), salt + 'x', std::string("salt\0ier", 8)})
        EXPECT_THROW(EncryptWithPassphrase("héllo", "secret", bad), std::invalid_argument) << ToHex(bad);
}

TEST(CryptoTest, GuidsAreWellFormed) {
    EXPECT_THAT(
        NewGuid(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

} // namespace
} // namespace Orvak::Crypto
