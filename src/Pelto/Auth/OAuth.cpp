/*
 * Builds and signs OAuth 1.0a request headers and reads form-encoded replies, without keeping
 * state between calls. GenerateParameters makes the list, GenerateSignature signs it, the caller
 * appends the signature, and AuthorizationHeader renders the result. The signature has to be
 * computed before it is appended, because it covers every parameter in the list it is given.
 */
#include "Pelto/Auth/OAuth.h"

#include "Base/Crypto.h"
#include "Base/Ids.h"
#include "Base/Text.h"
#include "Base/Url.h"
#include "Pelto/Auth/SignInProvider.h"
#include "Pelto/Core/EncryptionUtility.h"

#include <algorithm>
#include <fmt/format.h>

namespace Orvak::Pelto::Auth::OAuth {
namespace {

// The default port must be left out of the signed address: https with port 443 or none adds
// nothing, https with 8443 adds ":8443". The port is dereferenced only in the second case, where
// it is known to be present.
std::string BaseUrl(const Url& url) {
    const int defaultPort = url.scheme == "https" ? 443 : 80;
    const std::string port = url.port.value_or(defaultPort) == defaultPort ? "" : fmt::format(":{}", *url.port);
    return fmt::format("{}://{}{}{}", url.scheme, url.host, port, url.path.empty() ? "/" : url.path);
}

std::string NormalizeParameters(const Parameters& parameters, std::string_view query) {
    Parameters pairs;
    for (const auto& [key, value] : parameters) pairs.emplace_back(Url::Escape(key), Url::Escape(value));
    // Pieces of the query are already escaped. Escaping them again would turn "%20" into "%2520"
    // and spoil the signature.
    for (const std::string& piece : Text::SplitNonEmpty(query, '&')) {
        const auto parts = Text::Split(piece, '=');
        pairs.emplace_back(parts[0], parts.size() > 1 ? parts[1] : "");
    }
    // Sorted after escaping, by key and then by value, so that both sides sign the same text: b=2,
    // a=2, a=1 becomes "a=1&a=2&b=2".
    std::ranges::sort(pairs);

    std::vector<std::string> items;
    items.reserve(pairs.size());
    for (const auto& [key, value] : pairs) items.push_back((key + '=').append(value));
    return Text::Join(items, "&");
}

} // namespace

Parameters GenerateParameters(std::string_view callbackScheme, std::string_view callbackHost, std::string consumerKey,
    std::string signatureMethod, std::string timestamp, std::string nonce, std::string token) {
    Parameters parameters{
        {"oauth_callback", fmt::format("{}://{}", callbackScheme, callbackHost)},
        {"oauth_consumer_key", std::move(consumerKey)},
        {"oauth_signature_method", std::move(signatureMethod)},
        {"oauth_timestamp", std::move(timestamp)},
        {"oauth_nonce", std::move(nonce)},
        {"oauth_version", "1.0"},
    };
    if (!token.empty()) parameters.emplace_back("oauth_token", std::move(token));
    return parameters;
}

std::string GenerateSignature(
    std::string_view consumerSecret, std::string_view method, std::string_view url, const Parameters& parameters) {
    const auto parsed = Url::Parse(url);
    if (!parsed) throw SignInException("The address to sign is not valid");
    const std::string baseString = fmt::format("{}&{}&{}", Text::ToUpper(method), Url::Escape(BaseUrl(*parsed)),
        Url::Escape(NormalizeParameters(parameters, parsed->query)));
    // The key format joins consumer secret and token secret with "&". There is no token secret
    // here, yet the "&" has to stay.
    return Crypto::ToBase64(EncryptionUtility::EncodeToHmacSha1(baseString, Url::Escape(consumerSecret) + "&"));
}

std::string GenerateNonce() {
    return Crypto::ToHex(Ids::Bytes(16));
}

std::string AuthorizationHeader(const Parameters& parameters) {
    std::vector<std::string> items;
    for (const auto& [key, value] : parameters) {
        items.push_back(fmt::format("{}=\"{}\"", Url::Escape(key), Url::Escape(value)));
    }
    return "OAuth " + Text::Join(items, ",");
}

Form ParseForm(std::string_view text) {
    Form form;
    for (const std::string& piece : Text::Split(text, '&')) {
        const auto parts = Text::Split(piece, '=');
        // Skips pieces without "=", so an empty reply gives an empty form and fails only in
        // Require.
        if (parts.size() < 2) continue;
        if (!form.emplace(parts[0], parts[1]).second) throw SignInException("A key occurs twice in an OAuth reply");
    }
    return form;
}

// The reference points into `form`; copy the value before the form goes away, above all when it is
// a temporary.
const std::string& Require(const Form& form, std::string_view key) {
    const auto entry = form.find(key);
    if (entry == form.end()) throw SignInException(fmt::format("The OAuth reply lacks {}", key));
    return entry->second;
}

} // namespace Orvak::Pelto::Auth::OAuth
