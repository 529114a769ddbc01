/*
 * Turns bytes into checksummed text and back by way of 5-bit groups, each held as a char with a
 * value of 0 to 31. Encode regroups the bytes and hands them to Join, which appends six checksum
 * groups and maps the lot to letters. Decode goes the other way: Split checks the text and strips
 * the checksum, then the groups become bytes. Split and Join also serve callers that work on the
 * groups themselves, and both rely on the same Checksum.
 */
#include "Sandbox/Backend/Bech32.h"

#include "Base/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Orvak::Sandbox::Bech32 {
namespace {

constexpr std::string_view Alphabet = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";
constexpr std::size_t ChecksumLength = 6;

// The remainder of a polynomial division that takes in 5 bits at a time and keeps 30. The prefix
// goes in first, as the upper bits of its letters, a zero, then their lower 5 bits, so a changed
// prefix breaks the checksum too.
std::uint32_t Checksum(std::string_view prefix, std::string_view groups) {
    constexpr std::array<std::uint32_t, 5> Generator{0x3b6a57b2, 0x26508e6d, 0x1ea119fa, 0x3d4233dd, 0x2a1462b3};
    std::uint32_t sum = 1;
    const auto feed = [&](std::uint32_t group) {
        const std::uint32_t top = sum >> 25;
        sum = (sum & 0x1ffffff) << 5 ^ group;
        for (std::size_t bit = 0; bit < Generator.size(); ++bit)
            if (top >> bit & 1) sum ^= Generator[bit];
    };
    for (const unsigned char letter : prefix) feed(letter >> 5);
    feed(0);
    for (const unsigned char letter : prefix) feed(letter & 31);
    for (const unsigned char group : groups) feed(group);
    return sum;
}

/// Cuts a run of `from`-bit values into `to`-bit ones. What is left over is padded when the values shrink.
std::string Regroup(std::string_view values, int from, int to) {
    // For example, the byte 255 cut from 8 to 5 bits gives 31 and leaves three ones, which are
    // padded to 11100, or 28. Old bits that move off the top of `pending` have been written
    // already.
    const std::uint32_t mask = (1U << to) - 1;
    std::string result;
    std::uint32_t pending = 0;
    int bits = 0;
    for (const unsigned char value : values) {
        pending = pending << from | value;
        for (bits += from; bits >= to; bits -= to) result += static_cast<char>(pending >> (bits - to) & mask);
    }
    if (bits > 0 && to < from) result += static_cast<char>(pending << (to - bits) & mask);
    return result;
}

} // namespace

std::string Encode(std::string_view prefix, std::string_view bytes) {
    return Join(prefix, ToGroups(bytes));
}

std::string Join(std::string_view prefix, std::string_view data) {
    std::string groups(data);
    // Six zero groups hold the place of the checksum. The 1 mixed in here makes the finished text
    // sum to 1, which is what Split tests.
    const std::uint32_t sum = Checksum(prefix, groups + std::string(ChecksumLength, '\0')) ^ 1;
    for (int shift = 25; shift >= 0; shift -= 5) groups += static_cast<char>(sum >> shift & 31);

    std::string text = std::string(prefix) + '1';
    // Each group indexes the alphabet, so the values in `data` must be below 32.
    for (const unsigned char group : groups) text += Alphabet[group];
    return text;
}

std::optional<std::string> Decode(std::string_view prefix, std::string_view text) {
    const auto parts = Split(text);
    if (!parts || parts->prefix != prefix) return std::nullopt;
    // The bytes end where the groups do: what is left over is less than a group, and zero.
    const std::size_t padding = parts->groups.size() * 5 % 8;
    // Two groups hold 10 bits, a byte and 2 of padding; three hold 15, and the 7 left over would
    // include a whole needless group.
    if (padding >= 5 || (!parts->groups.empty() && (parts->groups.back() & ((1 << padding) - 1)) != 0))
        return std::nullopt;
    return ToBytes(parts->groups);
}

std::optional<Parts> Split(std::string_view text) {
    const bool hasLower = std::ranges::any_of(text, [](char letter) { return letter >= 'a' && letter <= 'z'; });
    const bool hasUpper = std::ranges::any_of(text, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
    // The alphabet has no '1', so the last one is the separator even if the prefix contains
    // others.
    const std::size_t separator = text.rfind('1');
    if ((hasLower && hasUpper) || separator == std::string_view::npos || separator == 0) return std::nullopt;

    Parts parts{Text::ToLower(text.substr(0, separator)), {}};
    if (!std::ranges::all_of(parts.prefix, [](char letter) { return letter >= 33 && letter <= 126; }))
        return std::nullopt;
    for (const char letter : Text::ToLower(text.substr(separator + 1))) {
        const std::size_t group = Alphabet.find(letter);
        if (group == std::string_view::npos) return std::nullopt;
        parts.groups += static_cast<char>(group);
    }
    if (parts.groups.size() < ChecksumLength || Checksum(parts.prefix, parts.groups) != 1) return std::nullopt;
    parts.groups.resize(parts.groups.size() - ChecksumLength);
    return parts;
}

std::string ToGroups(std::string_view bytes) {
    return Regroup(bytes, 8, 5);
}

std::string ToBytes(std::string_view groups) {
    return Regroup(groups, 5, 8);
}

} // namespace Orvak::Sandbox::Bech32
