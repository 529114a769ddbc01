#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The parts of OAuth 1.0a (RFC 5849) that the Twitter sign-in needs.
namespace Orvak::Pelto::Auth::OAuth {

/// In the order in which they were added.
using Parameters = std::vector<std::pair<std::string, std::string>>;
using Form = std::map<std::string, std::string, std::less<>>;

/// An empty token is left out.
Parameters GenerateParameters(std::string_view callbackScheme, std::string_view callbackHost, std::string consumerKey,
    std::string signatureMethod, std::string timestamp, std::string nonce, std::string token = {});
/// HMAC-SHA1 under the consumer secret alone, in Base64.
std::string GenerateSignature(
    std::string_view consumerSecret, std::string_view method, std::string_view url, const Parameters& parameters);
/// 32 lower-case hexadecimal digits.
std::string GenerateNonce();
std::string AuthorizationHeader(const Parameters& parameters);

/// Reads "a=1&b=2" and leaves the values encoded. Throws `SignInException` for a key that occurs twice.
Form ParseForm(std::string_view text);
/// Throws `SignInException` for a missing key.
const std::string& Require(const Form& form, std::string_view key);

} // namespace Orvak::Pelto::Auth::OAuth
