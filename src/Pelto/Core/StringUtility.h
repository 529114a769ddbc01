#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvak::Pelto {

namespace StringUtility {

/// Cuts after `maxChars` UTF-16 units and appends "...". It never leaves half a character.
std::string TruncateString(std::string_view value, int maxChars);
/// Each UTF-16 unit in upper-case hexadecimal, with at least two digits.
std::string StringToHex(std::string_view input);
/// The digest in Base64.
std::string StringToSha256(std::string_view input);
/// "999", "1.5k", "1.234m", "2.5b". Further decimals are cut off, not rounded.
std::string FormatNumber(std::int64_t number);
/// Drops the zeros that end a fraction, and the point if nothing follows it.
std::string TrimNumber(std::string_view strValue);

} // namespace StringUtility

} // namespace Orvak::Pelto
