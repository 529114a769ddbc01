/*
 * Checks the text, number, rounding, time, address and colour helpers, mostly with tables of
 * inputs and expected outputs. Each test stands alone and needs no run. Parsers return an empty
 * optional for bad input, which the tables write as "refused".
 */
#include "Base/Text.h"

#include "Base/Color.h"
#include "Base/Rounding.h"
#include "Base/Time.h"
#include "Base/Url.h"

#include <gmock/gmock.h>

namespace Orvak {
namespace {

using testing::ElementsAre;

TEST(TextTest, Utf16CountsNeverSplitACharacter) {
    EXPECT_EQ(Text::Utf16Length("aé😀"), 4u);
    // The counts are a 1, é 1 and the emoji 2. A limit of 3 would cut the emoji's surrogate pair
    // in half, so it is dropped whole.
    EXPECT_EQ(Text::Utf16Truncate("aé😀b", 3), "aé");
    EXPECT_EQ(Text::Utf16Truncate("aé😀b", 4), "aé😀");
    // The stray byte and the unfinished sequence at the end each become one replacement character.
    EXPECT_EQ(Text::Encode(Text::Decode("a\xFFz\xF0\x9F")), "a�z�");
}

TEST(TextTest, SplitsReplacesAndChangesCase) {
    EXPECT_THAT(Text::Split(",a,,", ','), ElementsAre("", "a", "", ""));
    // Inserted text is not searched again, or a replacement that contains the pattern would never
    // end.
    EXPECT_EQ(Text::Replace("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(Text::Trim(" \t\n"), "");
    // ÿ has its capital outside Latin-1, and ÷ and × are no case pair although they lie 32 apart,
    // like the letters around them.
    EXPECT_EQ(Text::ToUpper("añÿ÷łжω1"), "AÑŸ÷ŁЖΩ1");
    EXPECT_EQ(Text::ToLower("AÑŸ×ŁЖΩ1"), "añÿ×łжω1");
}

TEST(TextTest, WritesAndReadsNumbers) {
    EXPECT_EQ(Text::Thousands(-999), "-999");
    // The magnitude of INT64_MIN does not fit in an int64, so simply negating it would overflow.
    EXPECT_EQ(Text::Thousands(INT64_MIN), "-9,223,372,036,854,775,808");
    // Rounding comes before grouping, because its carry adds a digit and with it a comma.
    EXPECT_EQ(Text::ThousandsFixed(999999.996, 2), "1,000,000.00");
    EXPECT_EQ(Text::ParseInt(" +42 "), 42);
    for (const char* bad : {"", "4.2", "4 2", "+-1", "2147483648"}) EXPECT_FALSE(Text::ParseInt(bad)) << bad;
    EXPECT_FALSE(Text::ParseDouble("nan"));
}

TEST(RoundingTest, HalvesGoToEvenAndExtremesSaturate) {
    // Converting an out-of-range double or a NaN to int is undefined in C++, so these need answers
    // of their own.
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1e30, INT32_MAX}, {std::nan(""), 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(TimeTest, ReadsIsoTimes) {
    // An offset is subtracted: 01:30 at +05:30 is 20:00 the day before, and 10:00 at -0100 is
    // 11:00. Digits past the microsecond are cut, not rounded.
    const std::pair<const char*, const char*> cases[] = {
        {"2028-02-29", "2028-02-29T00:00:00Z"},
        {"2030-01-01 01:30+05:30", "2029-12-31T20:00:00Z"},
        {"1969-12-31T23:59:59.5Z", "1969-12-31T23:59:59.500Z"},
        {"2040-06-01T10:00:00.1234567-0100", "2040-06-01T11:00:00.123456Z"},
        {"2030-02-29", "refused"},
        {"2030-01-15T24:00", "refused"},
        {"2030-01-15T12:00:00Zx", "refused"},
    };
    for (const auto& [text, expected] : cases) {
        const auto time = ParseIso(text);
        EXPECT_EQ(time ? FormatIso(*time) : "refused", expected) << text;
    }
}

TEST(TimeTest, ConvertsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(FormatIso(FromUnixSeconds(INT64_MAX)), "9999-12-31T23:59:59Z");
    EXPECT_EQ(FormatIso(FromUnixMilliseconds(INT64_MIN)), "0001-01-01T00:00:00Z");
    // One millisecond before the epoch belongs to second -1. Rounding toward zero would give 0.
    EXPECT_EQ(ToUnixSeconds(FromUnixMilliseconds(-1)), -1);
    EXPECT_EQ(ToCalendar(FromCalendar({.year = 2030, .month = 1, .day = 15})).weekday, 2);
}

TEST(UrlTest, TakesAnAddressApart) {
    const Url url = Url::Parse("App://user@Host:81/a%20b?x=1+2%263&flag&bad=%zz#top?").value();
    EXPECT_EQ(url.scheme + '|' + url.host + '|' + url.path + '|' + url.fragment, "app|host|/a%20b|top?");
    EXPECT_EQ(url.port, 81);
    // Escapes are decoded after the query is split, so %26 becomes an ampersand inside the value
    // and separates nothing.
    EXPECT_EQ(url.Parameter("x"), "1 2&3");
    EXPECT_EQ(url.Parameter("flag"), "");
    EXPECT_EQ(url.Parameter("bad"), "%zz");
    EXPECT_EQ(Url::Escape("a b+é~*"), "a%20b%2B%C3%A9~%2A");
    for (const char* bad : {"", "/path", "http://", "http://h:x/", "http://a b/"}) EXPECT_FALSE(Url::Parse(bad)) << bad;
}

TEST(UrlTest, ALookalikeIsNotLoopback) {
    EXPECT_TRUE(Url::Parse("http://127.0.0.1:80/")->IsLoopback());
    EXPECT_TRUE(Url::Parse("http://[::1]/")->IsLoopback());
    EXPECT_FALSE(Url::Parse("http://127.example.com/")->IsLoopback());
    EXPECT_FALSE(Url::Parse("http://localhost@example.com/")->IsLoopback());
}

TEST(ColorTest, ReadsHtmlColours) {
    // Short forms double each digit, so f08 becomes FF0088. Alpha is written only when the input
    // gave it.
    const std::pair<const char*, const char*> cases[] = {{"#f08", "#FF0088"}, {"#f084", "#FF008844"},
        {"#FF008A", "#FF008A"}, {"Teal", "#008080"}, {"#12345", "refused"}, {"#ggg", "refused"}};
    for (const auto& [text, expected] : cases) {
        const auto color = Color::Parse(text);
        EXPECT_EQ(color ? color->ToHtml() : "refused", expected) << text;
    }
}

} // namespace
} // namespace Orvak
