#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// All text in the project is UTF-8.
namespace Orvak::Text {

inline constexpr char32_t ReplacementMark = 0xFFFD;

/// Invalid bytes become `ReplacementMark`.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
std::string Encode(char32_t codePoint);
bool IsValidUtf8(std::string_view text);

/// The length in UTF-16 units, in which services state their limits.
std::size_t Utf16Length(std::string_view text);
/// The longest start of `text` that has at most `units` UTF-16 units; never half a character.
std::string Utf16Truncate(std::string_view text, std::size_t units);

/// Keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

inline constexpr std::string_view Whitespace = " \t\r\n\v\f";
std::string Trim(std::string_view text, std::string_view characters = Whitespace);
std::string TrimStart(std::string_view text, std::string_view characters = Whitespace);
std::string TrimEnd(std::string_view text, std::string_view characters = Whitespace);
/// Empty or only whitespace.
bool IsBlank(std::string_view text);

/// These know the Latin, Greek and Cyrillic letters, and do not depend on the system's language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// 1234567 gives "1,234,567".
std::string Thousands(std::int64_t value, std::string_view separator = ",");
/// 1234.5 with two decimals gives "1,234.50".
std::string ThousandsFixed(double value, int decimals);

/// The whole text must be the number, apart from a sign and whitespace around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Only finite numbers.
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

} // namespace Orvak::Text
