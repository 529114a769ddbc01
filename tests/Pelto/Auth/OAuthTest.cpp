/*
 * Checks the pieces of OAuth 1.0 signing against fixed values: the signature, the header and the
 * reading of a form reply.
 */
#include "Pelto/Auth/OAuth.h"

#include "Pelto/Auth/SignInProvider.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::Auth::OAuth {
namespace {

// The expected signature was worked out apart from this code, by the steps of RFC 5849.
TEST(OAuth, SignsTheSortedParametersAndTheQueryUnderTheEncodedSecret) {
    // A fixed time and nonce make the signature repeatable.
    const Parameters parameters = GenerateParameters("game", "back", "key", "HMAC-SHA1", "1700000000", "abc");

    // The lower-case method, the capitals in the host, the default port and the unsorted query all
    // have to be normalised before signing.
    EXPECT_EQ(GenerateSignature("s e/c", "post", "https://API.example:443/oauth/request_token?z=1&a=2", parameters),
        "D0aDAELd/KEUH5P+a/nqwlM9QyE=");
}

TEST(OAuth, TheHeaderKeepsTheOrderAndEncodesTheValues) {
    EXPECT_EQ(AuthorizationHeader({{"z", "game://back"}, {"a", "é="}}), R"(OAuth z="game%3A%2F%2Fback",a="%C3%A9%3D")");
}

TEST(OAuth, ReadsAFormWithoutDecodingIt) {
    const Form form = ParseForm("a=x%2By&flag&b=1=2&c=");

    // "flag" has no equals sign and is left out, b ends at its second one, and c stays with an
    // empty value.
    EXPECT_EQ(form, (Form{{"a", "x%2By"}, {"b", "1"}, {"c", ""}}));
    EXPECT_THROW(Require(form, "flag"), SignInException);
    EXPECT_THROW(ParseForm("a=1&a=2"), SignInException);
}

} // namespace
} // namespace Orvak::Pelto::Auth::OAuth
