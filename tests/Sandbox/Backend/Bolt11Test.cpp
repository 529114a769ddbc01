#include "Sandbox/Backend/Bolt11.h"
#include "Base/Crypto.h"
#include "Base/Text.h"
#include "Sandbox/Backend/Bech32.h"
#include "Sandbox/Backend/Secp256k1.h"

#include <gtest/gtest.h>

namespace Orvak::Sandbox {
namespace {

std::string Hex(std::string_view text) {
    return Crypto::FromHex(text).value();
}

// The node key of the format's published examples.
const std::string ExampleKey = Hex("e126f68f7eafcc8b74f54d269fe206be715000f94dac067d1c04a8ca3b2db734");
const std::string ExamplePayee = Hex("03e7156ae33b0a208d0744199163177e909e80176e55d97a2f221ede0f934dd9ad");

const std::string CoffeeBeans =
    "lnbc25m1pvjluezpp5qqqsyqcyq5rqwzqfqqqsyqcyq5rqwzqfqqqsyqcyq5rqwzqfqypqdq5vdhkven9v5sxyetpdeessp5zyg3zyg3zyg3zyg3zy"
    "g"
    "3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zygs9q5sqqqqqqqqqqqqqqqqsgq2a25dxl5hrntdtn6zvydt7d66hyzsyhqs4wdynavys42xgl6sgx9c4g7"
    "me86a27t07mdtfry458rtjr0v92cnmswpsjscgt2vcse3sgpz3uapa";

Bolt11::Invoice Coffee() {
    return {.millisats = 25'000,
        .timestamp = 1'900'000'000,
        .expirySeconds = 600,
        .paymentHash = Crypto::Sha256("preimage"),
        .paymentSecret = std::string(32, 's'),
        .description = "Coffee"};
}

/// The invoice's data before its signature.
std::string Unsigned(std::string_view text) {
    const std::string groups = Bech32::Split(text).value().groups;
    return groups.substr(0, groups.size() - 104);
}

std::string Signature(std::string_view text) {
    const std::string groups = Bech32::Split(text).value().groups;
    return Bech32::ToBytes(groups.substr(groups.size() - 104));
}

/// Signs the prefix and data as a node would, so that only what they say can be at fault.
std::string Signed(std::string_view prefix, std::string_view groups) {
    const std::string bytes = Bech32::ToBytes(std::string(groups) + std::string(2, '\0'));
    const auto signature =
        Secp256k1::Sign(ExampleKey, Crypto::Sha256(std::string(prefix) + bytes.substr(0, (groups.size() * 5 + 7) / 8)));
    return Bech32::Join(prefix, std::string(groups) + Bech32::ToGroups(signature.compact + char(signature.recoveryId)));
}

std::string WithSignature(std::string_view text, std::string_view signature) {
    return Bech32::Join(Bech32::Split(text).value().prefix, Unsigned(text) + Bech32::ToGroups(signature));
}

/// The same signature with the other value of S, which recovers the same key with the other id.
std::string HighS(std::string signature) {
    const std::string order = Hex("fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141");
    int borrow = 0;
    for (int at = 31; at >= 0; --at) {
        const int digit =
            static_cast<unsigned char>(order[at]) - static_cast<unsigned char>(signature[32 + at]) - borrow;
        borrow = digit < 0 ? 1 : 0;
        signature[32 + at] = static_cast<char>(digit + 256 * borrow);
    }
    signature[64] = static_cast<char>(signature[64] ^ 1);
    return signature;
}

struct Example {
    const char* text;
    std::optional<std::int64_t> millisats;
    const char* network;
    std::int64_t expirySeconds;
    const char* description;
};

TEST(Bolt11Test, ReadsThePublishedExamples) {
    const Example examples[] = {
        {"lnbc2500u1pvjluezsp5zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zygspp5qqqsyqcyq5rqwzqfqqqsyqcyq5rqwzqfqq"
         "q"
         "syqcyq5rqwzqfqypqdq5xysxxatsyp3k7enxv4jsxqzpu9qrsgquk0rl77nj30yxdy8j9vdx85fkpmdla2087ne0xh8nhedh8w27kyke0lp53"
         "u"
         "t353s06fv3qfegext0eh0ymjpf39tuven09sam30g4vgpfna3rh",
            250'000'000, "bc", 60, "1 cup coffee"},
        {"lnbc2500u1pvjluezsp5zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zygspp5qqqsyqcyq5rqwzqfqqqsyqcyq5rqwzqfqq"
         "q"
         "syqcyq5rqwzqfqypqdpquwpc4curk03c9wlrswe78q4eyqc7d8d0xqzpu9qrsgqhtjpauu9ur7fw2thcl4y9vfvh4m9wlfyz2gem29g5ghe2a"
         "a"
         "k2pm3ps8fdhtceqsaagty2vph7utlgj48u0ged6a337aewvraedendscp573dxr",
            250'000'000, "bc", 60, "ナンセンス 1杯"},
        {"lnbc20m1pvjluezsp5zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zygspp5qqqsyqcyq5rqwzqfqqqsyqcyq5rqwzqfqqqs"
         "y"
         "qcyq5rqwzqfqypqhp58yjmdan79s6qqdhdzgynm4zwqd5d7xmw5fk98klysy043l2ahrqs9qrsgq7ea976txfraylvgzuxs8kgcw23ezlrszf"
         "n"
         "h8r6qtfpr6cxga50aj6txm9rxrydzd06dfeawfk6swupvz4erwnyutnjq7x39ymw6j38gp7ynn44",
            2'000'000'000, "bc", 3600, ""},
        {"lntb20m1pvjluezsp5zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zygshp58yjmdan79s6qqdhdzgynm4zwqd5d7xmw5fk9"
         "8k"
         "lysy043l2ahrqspp5qqqsyqcyq5rqwzqfqqqsyqcyq5rqwzqfqqqsyqcyq5rqwzqfqypqfpp3x9et2e20v6pu37c5d9vax37wxq72un989qrs"
         "g"
         "qdj545axuxtnfemtpwkc45hx9d2ft7x04mt8q7y6t0k2dge9e7h8kpy9p34ytyslj3yu569aalz2xdk8xkd7ltxqld94u8h2esmsmacgpghe9"
         "k8",
            2'000'000'000, "tb", 3600, ""},
        {"lnbc25m1pvjluezpp5qqqsyqcyq5rqwzqfqqqsyqcyq5rqwzqfqqqsyqcyq5rqwzqfqypqdq5vdhkven9v5sxyetpdeessp5zyg3zyg3zyg3z"
         "yg"
         "3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zygs9q5sqqqqqqqqqqqqqqqqsgq2a25dxl5hrntdtn6zvydt7d66hyzsyhqs4wdynavys42xgl6s"
         "g"
         "x9c4g7me86a27t07mdtfry458rtjr0v92cnmswpsjscgt2vcse3sgpz3uapa",
            2'500'000'000, "bc", 3600, "coffee beans"},
    };
    for (const auto& example : examples) {
        for (const std::string& spelling :
            {std::string(example.text), " lightning:" + Text::ToUpper(example.text) + "\n"}) {
            const auto invoice = Bolt11::Read(spelling);
            ASSERT_TRUE(invoice.has_value()) << spelling;
            EXPECT_EQ(invoice->network, example.network);
            EXPECT_EQ(invoice->millisats, example.millisats);
            EXPECT_EQ(invoice->timestamp, 1496314658);
            EXPECT_EQ(invoice->expirySeconds, example.expirySeconds);
            EXPECT_EQ(invoice->description, example.description);
            EXPECT_EQ(invoice->paymentHash, Hex("0001020304050607080900010203040506070809000102030405060708090102"));
            EXPECT_EQ(invoice->payee, ExamplePayee);
        }
    }
}

TEST(Bolt11Test, ReadsBackWhatItWrites) {
    Bolt11::Invoice invoice = Coffee();
    const std::string text = Bolt11::Write(invoice, ExampleKey);
    EXPECT_TRUE(text.starts_with("lnbc250n1")) << text;
    EXPECT_EQ(Bolt11::Write(invoice, ExampleKey), text);

    for (const bool withPayee : {false, true}) {
        invoice.payee = withPayee ? ExamplePayee : "";
        const auto read = Bolt11::Read(Bolt11::Write(invoice, ExampleKey));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->millisats, 25'000);
        EXPECT_EQ(read->timestamp, 1'900'000'000);
        EXPECT_EQ(read->ExpiresAt(), 1'900'000'600);
        EXPECT_EQ(read->paymentHash, Crypto::Sha256("preimage"));
        EXPECT_EQ(read->paymentSecret, std::string(32, 's'));
        EXPECT_EQ(read->description, "Coffee");
        EXPECT_EQ(read->payee, ExamplePayee);
    }
}

TEST(Bolt11Test, WritesTheShortestAmount) {
    const std::pair<std::int64_t, const char*> amounts[] = {
        {100'000'000'000, "lnbc11"}, {2'500'000'000, "lnbc25m1"}, {1'000, "lnbc10n1"}, {1, "lnbc10p1"}};
    for (const auto& [millisats, prefix] : amounts) {
        Bolt11::Invoice invoice = Coffee();
        invoice.millisats = millisats;
        const std::string text = Bolt11::Write(invoice, ExampleKey);
        EXPECT_TRUE(text.starts_with(prefix)) << text;
        EXPECT_EQ(Bolt11::Read(text).value().millisats, millisats);
    }
}

TEST(Bolt11Test, ReadsTheAmountOfTheHumanReadablePart) {
    const std::string data = Unsigned(Bolt11::Write(Coffee(), ExampleKey));
    const std::pair<const char*, std::optional<std::int64_t>> amounts[] = {
        {"lnbc", std::nullopt}, {"lnbc1", 100'000'000'000}, {"lnbc3m", 300'000'000}, {"lnbc25000p", 2'500}};
    for (const auto& [prefix, millisats] : amounts) {
        const auto invoice = Bolt11::Read(Signed(prefix, data));
        ASSERT_TRUE(invoice.has_value()) << prefix;
        EXPECT_EQ(invoice->millisats, millisats) << prefix;
    }
    EXPECT_EQ(Bolt11::Read(Signed("lnbcrt1m", data)).value().network, "bcrt");
    for (const char* prefix :
        {"lnbc2501p", "lnbc25x", "lnbcm", "lnbc2.5m", "lnbc99999999999999999999", "lnxy25m", "ln"})
        EXPECT_FALSE(Bolt11::Read(Signed(prefix, data)).has_value()) << prefix;
}

TEST(Bolt11Test, RefusesWhatIsNotAnInvoice) {
    Bolt11::Invoice withPayee = Coffee();
    withPayee.payee = ExamplePayee;
    const std::string named = Bolt11::Write(withPayee, ExampleKey);
    std::string forged = Signature(named);
    forged[40] = static_cast<char>(forged[40] ^ 1);
    std::string badId = Signature(CoffeeBeans);
    badId[64] = 4;

    const std::string refused[] = {
        "",
        "lightning:",
        CoffeeBeans.substr(0, CoffeeBeans.size() - 1) + 'q',
        Text::ToUpper(CoffeeBeans.substr(0, 20)) + CoffeeBeans.substr(20),
        "lnbc25m1" + CoffeeBeans.substr(CoffeeBeans.size() - 40),
        Bech32::Join("lnbc25m", Unsigned(CoffeeBeans)),
        WithSignature(named, forged),
        WithSignature(named, HighS(Signature(named))),
        WithSignature(CoffeeBeans, badId),
        Signed("lnbc25m", Unsigned(CoffeeBeans).substr(0, 7)),
        Bech32::Encode("lnurl", "https://example.com"),
    };
    for (const std::string& text : refused) EXPECT_FALSE(Bolt11::Read(text).has_value()) << text;

    // Without the payee's key a reader recovers one: any signature gives some key, and a high S is accepted.
    EXPECT_EQ(Bolt11::Read(WithSignature(CoffeeBeans, HighS(Signature(CoffeeBeans)))).value().payee, ExamplePayee);
    EXPECT_NE(Bolt11::Read(WithSignature(CoffeeBeans, forged)).value().payee, ExamplePayee);
}

/// Ids 2 and 3 say that the x of the signature's point R is r plus the curve's order, which is only a coordinate when
/// it is below the field's prime: for an r below about 2¹²⁹, and hardly ever for a random one.
TEST(Bolt11Test, RecoversWithIdsTwoAndThreeOnlyWhereRPlusTheOrderIsACoordinate) {
    const std::string digest = Crypto::Sha256("signed");
    const std::string text = Bolt11::Write(Coffee(), ExampleKey);
    int refused = 0;
    for (int index = 0; index < 24; ++index) {
        const std::string compact = Crypto::Sha256("r" + std::to_string(index)) + Crypto::Sha256(std::to_string(index));
        const int recoveryId = 2 + index % 2;
        EXPECT_EQ(Secp256k1::Recover(digest, compact, recoveryId), std::nullopt) << index;
        // Nobody made these, so nobody is paid for them.
        refused += Bolt11::Read(WithSignature(text, compact + static_cast<char>(recoveryId))) ? 0 : 1;
    }
    EXPECT_EQ(refused, 24);

    // A small r whose r + n lies on the curve gives a key that verifies the signature. This S is the lower one.
    const std::string s = Crypto::Sha256("s");
    ASSERT_LT(static_cast<unsigned char>(s[0]), 0x7f);
    int recovered = 0;
    for (unsigned char r = 1; r < 32; ++r) {
        const std::string compact = std::string(31, '\0') + static_cast<char>(r) + s;
        for (const int recoveryId : {2, 3}) {
            const auto key = Secp256k1::Recover(digest, compact, recoveryId);
            if (!key) continue;
            ++recovered;
            EXPECT_NE(Secp256k1::Recover(digest, compact, recoveryId ^ 1), key);
            EXPECT_TRUE(Secp256k1::Verify(*key, digest, compact));
        }
    }
    EXPECT_GT(recovered, 0);
}

} // namespace
} // namespace Orvak::Sandbox
