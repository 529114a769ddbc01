/*
 * Shortens, encodes and formats text for display and for keys, counting in UTF-16 units where
 * length or code units matter.
 */
#include "Pelto/Core/StringUtility.h"

#include "Base/Crypto.h"
#include "Base/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace Orvak::Pelto {

namespace {

std::string Compact(std::int64_t thousandths, char suffix) {
    // The padding keeps the place of the digits: 1050 becomes "1.050" and then "1.05k", where an
    // unpadded 50 would read as "1.5k". 1000 ends as "1k".
    return StringUtility::TrimNumber(fmt::format("{}.{:03}", thousandths / 1000, thousandths % 1000)) + suffix;
}

} // namespace

std::string StringUtility::TruncateString(std::string_view value, int maxChars) {
    const auto limit = static_cast<std::size_t>(std::max(maxChars, 0));
    // The dots come on top of the limit, so a cut text can have `maxChars` + 3 units.
    return Text::Utf16Length(value) <= limit ? std::string(value) : Text::Utf16Truncate(value, limit) + "...";
}

std::string StringUtility::StringToHex(std::string_view input) {
    std::string hex;
    for (const std::uint32_t codePoint : Text::Decode(input)) {
        if (codePoint < 0x10000) {
            hex += fmt::format("{:02X}", codePoint);
        } else {
            // Beyond U+FFFF a character is two units: U+1F600 has the offset 0xF600 and gives D83D
            // and DE00.
            const std::uint32_t offset = codePoint - 0x10000;
            hex += fmt::format("{:X}{:X}", 0xD800 + (offset >> 10), 0xDC00 + (offset & 0x3FF));
        }
    }
    return hex;
}

std::string StringUtility::StringToSha256(std::string_view input) {
    return Crypto::ToBase64(Crypto::Sha256(input));
}

std::string StringUtility::FormatNumber(std::int64_t number) {
    // Negative numbers also leave here in full, so Compact never gets a negative remainder.
    if (number < 1000) return std::to_string(number);
    if (number < 1'000'000) return Compact(number, 'k');
    // Dividing first leaves thousandths of a million: 1,234,567 becomes 1234, then "1.234m".
    if (number < 1'000'000'000) return Compact(number / 1000, 'm');
    return Compact(number / 1'000'000, 'b');
}

std::string StringUtility::TrimNumber(std::string_view strValue) {
    // Without a point the zeros count: "100" must not become "1".
    if (!Text::Contains(strValue, ".")) return std::string(strValue);
    // Zeros go before the point: "2.000" becomes "2." and then "2".
    return Text::TrimEnd(Text::TrimEnd(strValue, "0"), ".");
}

} // namespace Orvak::Pelto
