#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The checksummed encoding of LNURLs, Lightning invoices and Nostr keys (BIP 173, without its limit of length).
namespace Orvak::Sandbox::Bech32 {

/// In lower case: Encode("lnurl", address) gives "lnurl1...".
std::string Encode(std::string_view prefix, std::string_view bytes);

/// Nothing if the text has another prefix or is malformed: in mixed case, or with padding bits that are not zero.
std::optional<std::string> Decode(std::string_view prefix, std::string_view text);

/// A text taken apart: its prefix in lower case, and its 5-bit groups without the checksum.
struct Parts {
    std::string prefix;
    std::string groups;
};

/// Splits at the last '1' and checks the checksum. Nothing if the text is malformed or mixes upper and lower case.
std::optional<Parts> Split(std::string_view text);
/// In lower case, from 5-bit groups; the inverse of `Split`.
std::string Join(std::string_view prefix, std::string_view groups);

/// Bytes as 5-bit groups, the last one padded with zero bits.
std::string ToGroups(std::string_view bytes);
/// 5-bit groups as bytes; the bits that do not fill a byte are dropped.
std::string ToBytes(std::string_view groups);

} // namespace Orvak::Sandbox::Bech32
