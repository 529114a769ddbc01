/*
 * Converts colours between text and four float channels. Hex digits are brought to the eight-digit
 * form before they are decoded, and other text is looked up in a table of names without regard to
 * case.
 */
#include "Base/Color.h"

#include "Base/Crypto.h"
#include "Base/Geometry.h"
#include "Base/Text.h"

#include <fmt/format.h>
#include <utility>

namespace Orvak {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {{"aqua", 0x00FFFF}, {"black", 0x000000},
    {"blue", 0x0000FF}, {"brown", 0xA52A2A}, {"cyan", 0x00FFFF}, {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF},
    {"gray", 0x808080}, {"green", 0x008000}, {"grey", 0x808080}, {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080}, {"olive", 0x808000}, {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000}, {"silver", 0xC0C0C0}, {"teal", 0x008080}, {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00}};

std::optional<Color> ParseHex(std::string_view digits) {
    std::string full;
    // Up to four digits are short forms and get doubled: "F80" becomes "FF8800", and the next line
    // adds "FF" for opaque. Lengths that do not end at four bytes are refused below.
    for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
    if (full.size() == 6) full += "FF";
    const auto bytes = Crypto::FromHex(full);
    if (!bytes || bytes->size() != 4) return std::nullopt;
    // Without the cast to `unsigned char`, a byte above 0x7F could turn negative.
    const auto channel = [&](int at) { return static_cast<float>(static_cast<unsigned char>((*bytes)[at])) / 255; };
    return Color{channel(0), channel(1), channel(2), channel(3)};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    const std::string wanted = Text::ToLower(text);
    for (const auto& [name, rgb] : NamedColors) {
        if (name == wanted) return Rgb(rgb);
    }
    return std::nullopt;
}

std::string Color::ToHtml() const {
    const auto byte = [](float channel) { return fmt::format("{:02X}", std::lround(Clamp01(channel) * 255)); };
    // Alpha is left out once it rounds to 255, so 0.999 counts as opaque too.
    return '#' + byte(r) + byte(g) + byte(b) + (byte(a) == "FF" ? "" : byte(a));
}

} // namespace Orvak
