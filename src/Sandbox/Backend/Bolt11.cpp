/*
 * Reads and writes signed Lightning invoices on top of Bech32's groups. The prefix carries "ln",
 * the network and an optional amount; the groups carry a timestamp, tagged fields and, at the end,
 * the signature. Read splits the text, parses the prefix, lets ReadFields fill the invoice and
 * only then checks the signature or recovers the payee from it. Write builds the same layout in
 * the same order and signs it last. Both take the digest from SignedDigest, so they agree on what
 * is signed.
 */
#include "Sandbox/Backend/Bolt11.h"

#include "Base/Crypto.h"
#include "Base/Text.h"
#include "Sandbox/Backend/Bech32.h"
#include "Sandbox/Backend/Secp256k1.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace Orvak::Sandbox::Bolt11 {
namespace {

constexpr std::size_t TimestampGroups = 7;
// These are 520 bits, or 65 bytes: 64 of signature and one recovery id. Likewise 52 groups hold
// the 32 bytes of a hash with 4 bits to spare, and 53 hold the 33 of a key with one.
constexpr std::size_t SignatureGroups = 104;
constexpr std::size_t HashGroups = 52;
constexpr std::size_t KeyGroups = 53;
// The length of a field is written in two groups, and 10 bits count to 1023.
constexpr std::size_t MaxFieldGroups = 1023;

enum Tag : char {
    PaymentHash = 1,
    Features = 5,
    Expiry = 6,
    Description = 13,
    PaymentSecret = 16,
    Payee = 19,
    DescriptionHash = 23,
};

constexpr std::array<std::string_view, 4> Networks{"bc", "tb", "tbs", "bcrt"};

/// The amount's unit letters, in millisatoshis per unit; a whole bitcoin has 10¹¹.
struct Multiplier {
    char letter;
    std::int64_t millisats;
};
// The zero for 'p' marks a unit smaller than a millisatoshi, which ReadAmount and WriteAmount
// handle apart from the table. WriteAmount needs the units in descending order.
constexpr std::array<Multiplier, 4> Multipliers{{{'m', 100'000'000}, {'u', 100'000}, {'n', 100}, {'p', 0}}};
constexpr std::int64_t MillisatsPerBitcoin = 100'000'000'000;

/// The features that this reader knows: the onion format, the payment secret, payments in parts and their metadata.
/// An unknown even bit is one that a payer must understand.
constexpr std::array<int, 4> KnownFeatures{8, 14, 16, 48};

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

// Digits with an optional unit letter: "2500u" is 2500 × 100,000 = 250,000,000 millisatoshis,
// "20p" is 2, and "15p" is refused.
std::optional<std::int64_t> ReadAmount(std::string_view text) {
    std::string_view digits = text;
    char letter = '\0';
    if (!text.empty() && !IsDigit(text.back())) {
        letter = text.back();
        digits.remove_suffix(1);
    }
    // With 19 digits at most, the value times the largest unit stays below 10³⁰, which fits in 128
    // bits. The check against 64 bits can therefore wait until the end.
    if (digits.empty() || digits.size() > 19 || !std::ranges::all_of(digits, IsDigit)) return std::nullopt;
    unsigned __int128 value = 0;
    for (const char digit : digits) value = value * 10 + static_cast<unsigned>(digit - '0');

    if (letter == 'p') {
        // A tenth of a millisatoshi cannot be paid.
        if (value % 10 != 0) return std::nullopt;
        value /= 10;
    } else if (letter == '\0') {
        value *= MillisatsPerBitcoin;
    } else {
        const auto* multiplier = std::ranges::find(Multipliers, letter, &Multiplier::letter);
        if (multiplier == Multipliers.end()) return std::nullopt;
        value *= static_cast<unsigned>(multiplier->millisats);
    }
    if (value > static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// Takes the largest unit that divides the amount evenly, which gives the shortest text:
// 250,000,000 is no whole number of 'm' and becomes "2500u". A single millisatoshi fits no unit of
// the table and becomes "10p".
std::string WriteAmount(std::int64_t millisats) {
    if (millisats % MillisatsPerBitcoin == 0) return std::to_string(millisats / MillisatsPerBitcoin);
    for (const auto& [letter, unit] : Multipliers)
        if (unit > 0 && millisats % unit == 0) return std::to_string(millisats / unit) + letter;
    return std::to_string(millisats * 10) + 'p';
}

// Big-endian. Twelve groups fill 60 bits; a longer run would lose its first groups, so callers
// limit the length.
std::uint64_t ReadNumber(std::string_view groups) {
    std::uint64_t value = 0;
    for (const unsigned char group : groups) value = value << 5 | group;
    return value;
}

/// Big-endian, with no leading zero groups; `width` groups at least.
std::string WriteNumber(std::uint64_t value, std::size_t width = 0) {
    std::string groups;
    for (; value > 0 || groups.size() < width; value >>= 5)
        groups.insert(groups.begin(), static_cast<char>(value & 31));
    return groups;
}

// A tag, two groups of length, then the data. The 52 groups of a hash have the length groups 1 and
// 20, as 1 × 32 + 20 = 52.
std::string Field(Tag tag, std::string_view data) {
    if (data.size() > MaxFieldGroups) throw std::invalid_argument("A field of the invoice is too long.");
    return static_cast<char>(tag) + WriteNumber(data.size(), 2) + std::string(data);
}

bool HasUnknownEvenFeature(std::string_view groups) {
    for (std::size_t index = 0; index < groups.size(); ++index) {
        for (int bit = 0; bit < 5; ++bit) {
            // Bits count from the end of the field. In the groups 16, 8, 0 the set bits are 2 × 5
            // + 4 = 14 and 1 × 5 + 3 = 8, both known. An unknown odd bit is let through.
            const auto number = static_cast<int>((groups.size() - 1 - index) * 5) + bit;
            if ((groups[index] >> bit & 1) && number % 2 == 0 && std::ranges::count(KnownFeatures, number) == 0)
                return true;
        }
    }
    return false;
}

/// What the signature covers: the prefix and the data before the signature, padded to whole bytes with zero bits.
std::string SignedDigest(std::string_view prefix, std::string_view groups) {
    // ToBytes drops an unfinished byte, so two zero groups are added to complete it, and the cut
    // below removes any byte too many. Three groups hold 15 bits: 25 with the padding, which make
    // 3 bytes, of which (15 + 7) / 8 = 2 are kept.
    const std::string bytes = Bech32::ToBytes(std::string(groups) + std::string(2, '\0'));
    return Crypto::Sha256(std::string(prefix) + bytes.substr(0, (groups.size() * 5 + 7) / 8));
}

/// Fills the invoice from its tagged fields; false if one of them is malformed or a required one is missing.
bool ReadFields(std::string_view groups, Invoice& invoice) {
    int descriptions = 0;
    bool hasHash = false;
    while (!groups.empty()) {
        if (groups.size() < 3) return false;
        const auto tag = static_cast<Tag>(groups[0]);
        const std::size_t length = ReadNumber(groups.substr(1, 2));
        // `length` comes from the text, so it is checked before the data is cut out.
        if (groups.size() < 3 + length) return false;
        const std::string_view data = groups.substr(3, length);
        groups.remove_prefix(3 + length);

        const bool hasFixedLength =
            tag == PaymentHash || tag == PaymentSecret || tag == DescriptionHash || tag == Payee;
        if (hasFixedLength && length != (tag == Payee ? KeyGroups : HashGroups)) return false;
        switch (tag) {
        case PaymentHash:
            // The first one counts.
            if (!hasHash) invoice.paymentHash = Bech32::ToBytes(data);
            hasHash = true;
            break;
        case PaymentSecret: invoice.paymentSecret = Bech32::ToBytes(data); break;
        case Payee: invoice.payee = Bech32::ToBytes(data); break;
        case Description:
            // An empty description is valid too, which is why the fields are counted rather than
            // the text tested.
            invoice.description = Bech32::ToBytes(data);
            ++descriptions;
            break;
        // The hash itself is not kept, so `description` stays empty for such an invoice.
        case DescriptionHash: ++descriptions; break;
        case Expiry:
            // An expiry needs a value without leading zero groups, and 12 groups, or 60 bits, keep
            // it positive in 64 signed bits.
            if (data.empty() || data[0] == 0 || length > 12) return false;
            invoice.expirySeconds = static_cast<std::int64_t>(ReadNumber(data));
            break;
        case Features:
            if (HasUnknownEvenFeature(data)) return false;
            break;
        default: break;
        }
    }
    // Exactly one of description and description hash must be there. Unknown tags were skipped and
    // do not count against the invoice.
    return hasHash && !invoice.paymentSecret.empty() && descriptions == 1;
}

} // namespace

// An invoice that has expired is still read, as no clock is consulted here.
std::optional<Invoice> Read(std::string_view text) {
    std::string trimmed = Text::Trim(text);
    if (Text::ToLower(trimmed).starts_with("lightning:")) trimmed.erase(0, std::string_view("lightning:").size());
    const auto parts = Bech32::Split(trimmed);
    // The minimum length keeps the subtraction of the signature's groups below from wrapping.
    if (!parts || !parts->prefix.starts_with("ln") || parts->groups.size() < TimestampGroups + SignatureGroups)
        return std::nullopt;

    Invoice invoice;
    const std::string_view human = std::string_view(parts->prefix).substr(2);
    // The network ends at the first digit: "bc2500u" is "bc" and "2500u". Without a digit the
    // whole rest is the network and the invoice names no amount.
    const std::size_t amountAt = std::min(human.find_first_of("0123456789"), human.size());
    invoice.network = human.substr(0, amountAt);
    if (std::ranges::count(Networks, invoice.network) == 0) return std::nullopt;
    if (amountAt < human.size()) {
        invoice.millisats = ReadAmount(human.substr(amountAt));
        if (!invoice.millisats) return std::nullopt;
    }

    const std::string_view groups = parts->groups;
    const std::string_view signed_ = groups.substr(0, groups.size() - SignatureGroups);
    invoice.timestamp = static_cast<std::int64_t>(ReadNumber(signed_.substr(0, TimestampGroups)));
    if (!ReadFields(signed_.substr(TimestampGroups), invoice)) return std::nullopt;

    const std::string signature = Bech32::ToBytes(groups.substr(signed_.size()));
    const std::string compact = signature.substr(0, 64);
    const int recoveryId = static_cast<unsigned char>(signature[64]);
    const std::string digest = SignedDigest(parts->prefix, signed_);
    // A payee named in the invoice must have made the signature, and the recovery id plays no
    // part. Otherwise the key recovered from the signature becomes the payee.
    if (!invoice.payee.empty())
        return Secp256k1::Verify(invoice.payee, digest, compact) ? invoice : std::optional<Invoice>();
    const auto payee = Secp256k1::Recover(digest, compact, recoveryId);
    if (!payee) return std::nullopt;
    invoice.payee = *payee;
    return invoice;
}

std::string Write(const Invoice& invoice, std::string_view privateKey) {
    if (!invoice.payee.empty() && invoice.payee != Secp256k1::PublicKey(privateKey))
        throw std::invalid_argument("The payee's key does not belong to the signing key.");
    const std::string prefix = "ln" + invoice.network + (invoice.millisats ? WriteAmount(*invoice.millisats) : "");

    // Read expects exactly seven groups here, so the timestamp must lie from 0 to below 2³⁵.
    std::string groups = WriteNumber(static_cast<std::uint64_t>(invoice.timestamp), TimestampGroups);
    groups += Field(PaymentHash, Bech32::ToGroups(invoice.paymentHash));
    groups += Field(PaymentSecret, Bech32::ToGroups(invoice.paymentSecret));
    // Written even when empty, because ReadFields demands one description.
    groups += Field(Description, Bech32::ToGroups(invoice.description));
    // 3600 is the default of Invoice, so a reader gets it back without the field.
    if (invoice.expirySeconds != 3600)
        groups += Field(Expiry, WriteNumber(static_cast<std::uint64_t>(invoice.expirySeconds)));
    if (!invoice.payee.empty()) groups += Field(Payee, Bech32::ToGroups(invoice.payee));
    // The onion format and the payment secret, both required.
    groups += Field(Features, WriteNumber(1U << 8 | 1U << 14));

    // The signature covers the prefix and the groups gathered so far, so a field must be added
    // above this line.
    const auto [compact, recoveryId] = Secp256k1::Sign(privateKey, SignedDigest(prefix, groups));
    return Bech32::Join(prefix, groups + Bech32::ToGroups(compact + static_cast<char>(recoveryId)));
}

} // namespace Orvak::Sandbox::Bolt11
