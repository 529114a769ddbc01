/*
 * Pins down how Dynamic values share, convert and order their contents, and what the JSON reader
 * and writer accept and produce. The two meet in the tests: JSON text shows a map's order, and
 * parsed text supplies nested values.
 */
#include "Base/Json.h"

#include <gmock/gmock.h>

namespace Orvak {
namespace {

TEST(DynamicTest, CopiesShareMapsAndClonesDoNot) {
    const Dynamic original = DynamicMap{{"list", DynamicList{DynamicMap{{"n", 1}}}}};
    const Dynamic clone = original.Clone();
    Dynamic inner = original["list"][0];

    // `inner` is a copy, yet the change shows through `original`, because copying a Dynamic does
    // not copy its map.
    inner.Set("n", 2);
    EXPECT_EQ(original["list"][0]["n"], 2);
    EXPECT_EQ(clone["list"][0]["n"], 1);
}

TEST(DynamicTest, RequiredAccessorsThrowWhereTolerantOnesFallBack) {
    // Each of the first three fails as an int for its own reason: two are out of range, and the
    // text "7" is not converted. 3.0 passes, as it has no fraction.
    const Dynamic record = DynamicMap{{"big", 1LL << 40}, {"huge", 1e300}, {"text", "7"}, {"whole", 3.0}};
    for (const char* key : {"big", "huge", "text", "absent"}) {
        EXPECT_THROW((void)record[key].AsInt(), DynamicError) << key;
        EXPECT_EQ(record[key].IntOr(-1), -1) << key;
    }
    EXPECT_EQ(record.At("whole").AsInt(), 3);
    EXPECT_THROW((void)record.At("absent"), DynamicError);
    // Looking inside a text, and then inside the null which that gives, yields null again instead
    // of throwing.
    EXPECT_TRUE(record["text"]["deeper"][4].IsNull());
}

TEST(DynamicTest, ALargeMapKeepsItsOrderAndLookupsThroughRemovals) {
    DynamicMap map;
    for (int i = 40; i > 0; --i) map.Set(std::to_string(i), i);
    // Leaves 40, 2 and 1 in the order they were added. Setting "40" again then keeps its place,
    // while "7", removed here, comes back at the end.
    for (int i = 3; i <= 39; ++i) EXPECT_TRUE(map.Remove(std::to_string(i)));
    map.Set("40", "again").Set("7", 7);

    EXPECT_EQ(Json::Write(map), R"({"40":"again","2":2,"1":1,"7":7})");
    EXPECT_EQ(map["1"], 1);
    EXPECT_EQ(map["7"], 7);
}

TEST(DynamicTest, AValueCanBeReplacedByAPartOfItself) {
    Dynamic value = Json::Parse(R"({"data":["a string too long to be stored in place"]})");
    // The right side is a part of the very value being replaced, so it must outlive the old
    // contents.
    value = value["data"];
    value = value[0];
    EXPECT_EQ(value, "a string too long to be stored in place");
}

TEST(JsonTest, ARoundTripKeepsOrderAndKinds) {
    // The first number is 2^53 + 1, which a double cannot hold, so it survives only as an integer.
    // 1.0 must not shrink to 1.
    const std::string text = R"({"z":9007199254740993,"a":[1.0,-0.5,true,null,{}],"é":"\"\n😀"})";
    EXPECT_EQ(Json::Write(Json::Parse(text)), text);
    EXPECT_EQ(Json::Write(Json::Parse(Json::WriteIndented(Json::Parse(text)))), text);
    EXPECT_EQ(Json::Write(DynamicList{"a\xFF", std::nan(""), DateTime()}), R"(["a�",null,"1970-01-01T00:00:00Z"])");
}

TEST(JsonTest, BadAndBottomlessInputIsRefused) {
    // Well-formed but 100,000 levels deep: it must be refused before the nesting exhausts the
    // stack.
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{", "[1,]", "{} x", "1e999", bottomless}) {
        EXPECT_FALSE(Json::TryParse(text).has_value()) << text.substr(0, 10);
    }
    DynamicMap cycle;
    cycle.Set("self", cycle);
    EXPECT_THROW(Json::Write(cycle), DynamicError);
    // Emptying the map ends its hold on itself.
    cycle.Clear();
}

TEST(JsonTest, ANulByteIsRefusedWhereverItStands) {
    using namespace std::string_literals;
    // The `s` suffix keeps the whole literal; a plain C string would end at the first NUL and hide
    // what follows.
    for (const std::string& text : {"{}\0"s, "{\"a\":1}\0{\"b\":2}"s, "[1] \0x"s, "\"a\0b\""s}) {
        EXPECT_THROW(Json::Parse(text), DynamicError) << Json::Write(text);
    }
    // The object takes seven bytes, so the NUL is the eighth, counted from one.
    EXPECT_THAT([] { Json::Parse("{\"a\":1}\0junk"s); },
        testing::ThrowsMessage<DynamicError>(testing::StrEq("The text is not JSON: error at byte 8.")));
}

} // namespace
} // namespace Orvak
