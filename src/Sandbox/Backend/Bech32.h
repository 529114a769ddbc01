#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The checksummed encoding of LNURLs, Lightning invoices and Nostr keys (BIP 173, without its limit of length).
namespace Orvak::Sandbox::Bech32 {

/// In lower case: Encode("lnurl", address) gives "lnurl1...".
std::string Encode(std::string_view prefix, std::string_view bytes);

/// Nothing if the text has another prefix or is malformed. Case does not matter.
std::optional<std::string> Decode(std::string_view prefix, std::string_view text);

} // namespace Orvak::Sandbox::Bech32
