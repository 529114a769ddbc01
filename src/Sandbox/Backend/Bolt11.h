#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Lightning invoices: a checksummed text that names the network and amount, carries tagged fields and is signed by
/// the payee's node.
namespace Orvak::Sandbox::Bolt11 {

/// What an invoice asks for. Hashes and secrets have 32 bytes, the payee's key 33.
struct Invoice {
    std::string network = "bc";            ///< "bc" for the main network, "tb", "tbs" or "bcrt" for the others.
    std::optional<std::int64_t> millisats; ///< None in an invoice of any amount.
    std::int64_t timestamp = 0;            ///< When it was made, in Unix seconds.
    std::int64_t expirySeconds = 3600;
    std::string paymentHash;
    std::string paymentSecret;
    std::string description;
    std::string payee;

    [[nodiscard]] std::int64_t ExpiresAt() const { return timestamp + expirySeconds; }
};

/// Nothing if the text is not an invoice: malformed, in mixed case, with a wrong checksum or signature, or on a
/// network that nobody knows. Blanks around it and a "lightning:" before it are allowed.
std::optional<Invoice> Read(std::string_view text);

/// Signs with the node's private key. The payee's key is written into the invoice only if `payee` is given, and
/// must then belong to that private key; otherwise a reader recovers it from the signature.
std::string Write(const Invoice& invoice, std::string_view privateKey);

} // namespace Orvak::Sandbox::Bolt11
