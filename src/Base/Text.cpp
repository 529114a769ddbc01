#include "Base/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <utf8.h>

namespace Orvak::Text {
namespace {

/// Capitals from `first` to `last`, `step` apart, whose small letters lie `distance` further on.
struct CaseRange {
    char32_t first;
    char32_t last;
    int distance;
    char32_t step = 1;

    [[nodiscard]] bool Holds(char32_t c) const { return c >= first && c <= last && (c - first) % step == 0; }
};

constexpr std::array<CaseRange, 13> CaseRanges{{
    {'A', 'Z', 32},
    {0xC0, 0xD6, 32},
    {0xD8, 0xDE, 32},
    {0x100, 0x12E, 1, 2},
    {0x132, 0x136, 1, 2},
    {0x139, 0x147, 1, 2},
    {0x14A, 0x176, 1, 2},
    {0x178, 0x178, 0xFF - 0x178},
    {0x179, 0x17D, 1, 2},
    {0x391, 0x3A1, 32},
    {0x3A3, 0x3AB, 32},
    {0x400, 0x40F, 80},
    {0x410, 0x42F, 32},
}};

char32_t Lower(char32_t c) {
    for (const CaseRange& range : CaseRanges) {
        if (range.Holds(c)) return c + range.distance;
    }
    return c;
}

char32_t Upper(char32_t c) {
    for (const CaseRange& range : CaseRanges) {
        if (range.Holds(c - range.distance)) return c - range.distance;
    }
    return c;
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string codePoints = Decode(text);
    std::ranges::transform(codePoints, codePoints.begin(), map);
    return Encode(codePoints);
}

std::size_t Utf16Units(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

std::string GroupDigits(std::string number, std::string_view separator) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    for (std::size_t at = std::min(number.find('.'), number.size()); at > firstDigit + 3;) {
        at -= 3;
        number.insert(at, separator);
    }
    return number;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    const char* first = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-") ? 1 : 0);
    const char* last = trimmed.data() + trimmed.size();
    Number value{};
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

} // namespace

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (auto at = text.begin(); at != text.end();) {
        const auto invalid = utf8::find_invalid(at, text.end());
        utf8::unchecked::utf8to32(at, invalid, std::back_inserter(codePoints));
        if (invalid == text.end()) break;
        codePoints += ReplacementMark;
        at = std::find_if(invalid + 1, text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t c : codePoints) {
        const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        utf8::unchecked::append(valid ? c : ReplacementMark, std::back_inserter(text));
    }
    return text;
}

std::string Encode(char32_t codePoint) {
    return Encode(std::u32string_view(&codePoint, 1));
}

bool IsValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (const char32_t c : Decode(text)) length += Utf16Units(c);
    return length;
}

std::string Utf16Truncate(std::string_view text, std::size_t units) {
    std::u32string kept;
    for (const char32_t c : Decode(text)) {
        if (Utf16Units(c) > units) break;
        units -= Utf16Units(c);
        kept += c;
    }
    return Encode(kept);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(Whitespace) == std::string_view::npos;
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, Upper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, Lower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::string Thousands(std::int64_t value, std::string_view separator) {
    return GroupDigits(std::to_string(value), separator);
}

std::string ThousandsFixed(double value, int decimals) {
    return GroupDigits(fmt::format("{:.{}f}", value, decimals), ",");
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = ParseNumber<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

} // namespace Orvak::Text
