/*
 * Names the language codes that are compared with the device's language and used as folder names
 * in the paths of string tables. A code here does not enable a translation: Greek, for one, is
 * absent from the list in BundledStrings.
 */
#pragma once

#include <string_view>

namespace Orvak::Pelto {

namespace LanguageCodes {
inline constexpr std::string_view English = "en";
inline constexpr std::string_view Farsi_fa = "fa";
// The three-letter ISO code for the same language as "fa".
inline constexpr std::string_view Farsi_fas = "fas";
inline constexpr std::string_view Filipino = "fil";
inline constexpr std::string_view Spanish = "es";
inline constexpr std::string_view Polish = "pl";
inline constexpr std::string_view Portuguese = "pt";
inline constexpr std::string_view French = "fr";
inline constexpr std::string_view German = "de";
inline constexpr std::string_view Greek = "el";
inline constexpr std::string_view Italian = "it";
inline constexpr std::string_view Thai = "th";
inline constexpr std::string_view Turkish = "tr";
inline constexpr std::string_view Russian = "ru";
} // namespace LanguageCodes

} // namespace Orvak::Pelto
