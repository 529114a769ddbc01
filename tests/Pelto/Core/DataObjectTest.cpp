/*
 * Checks how a data object reads loosely typed values. The optional readers convert what they can
 * and throw an error that names the key for the rest, while the reporting readers log the error
 * and return the caller's fallback. Children and lists are covered too, above all whether writing
 * to a child changes its parent.
 */
#include "Pelto/Core/DataObject.h"

#include "Base/Json.h"
#include "support/RunFixture.h"

#include <cmath>

namespace Orvak::Pelto {
namespace {

using namespace testing;

DataObject Holding(std::string_view json) {
    return DataObject(DynamicMap{{"k", Json::Parse(json)}});
}

TEST(DataObjectTest, ReadersConvertOrNameTheKeyThatTheyCannot) {
    // Wraps a reader so that its result becomes a Dynamic, which lets readers of different types
    // share one table.
    const auto read = [](auto reader) {
        return [reader](const DataObject& data) { return Dynamic((data.*reader)("k")); };
    };
    const auto asInt = read(&DataObject::OptionalInt);
    const auto asLong = read(&DataObject::OptionalLong);
    const auto asDouble = read(&DataObject::OptionalDouble);
    const auto asBool = read(&DataObject::OptionalBool);
    const auto asText = read(&DataObject::OptionalString);
    // An expected text in a row of a number or boolean reader is the error's message. Halves round
    // to the even neighbour: 2.5 gives 2, 3.5 gives 4. 5000000000 is too large for an int but fits
    // a long, whose limit of about 9.2e18 rules out 1e19. Numbers in text may have blanks around
    // them, and for a double also commas between the thousands.
    const struct {
        std::function<Dynamic(const DataObject&)> reader;
        const char* stored;
        Dynamic expected;
    } cases[] = {
        {asInt, "2.5", 2},
        {asInt, "3.5", 4},
        {asInt, "-2.5", -2},
        {asInt, "true", 1},
        {asInt, "null", 0},
        {asInt, "5000000000", "Could not convert value to int: k"},
        {asLong, "5000000000", 5'000'000'000},
        {asLong, R"(" 42 ")", 42},
        {asLong, R"("4.2")", "Could not convert value to long: k"},
        {asLong, "1e19", "Could not convert value to long: k"},
        {asDouble, R"("1,234.5")", 1234.5},
        {asDouble, "[]", "Could not convert value to double: k"},
        {asBool, R"(" TRUE ")", true},
        {asBool, "2", true},
        {asBool, "0", false},
        {asBool, R"("yes")", "Could not convert value to boolean: k"},
        {asText, "null", nullptr},
        {asText, "5", "Could not convert value to string: k"},
    };
    for (const auto& [reader, stored, expected] : cases) {
        Dynamic outcome;
        try {
            outcome = reader(Holding(stored));
        } catch (const FormatException& error) {
            // The message takes the place of the value, so one comparison covers both outcomes.
            outcome = error.what();
        }
        EXPECT_EQ(outcome, expected) << stored;
        // A missing key gives null with every reader, whereas a stored null reads as 0 for an int.
        EXPECT_TRUE(reader(DataObject()).IsNull());
    }
    // A number beyond the range of a float becomes infinite and does not throw.
    EXPECT_TRUE(std::isinf(*Holding("1e300").OptionalFloat("k")));
}

TEST(DataObjectTest, OnlyAChildMadeForWritingIsAttached) {
    DataObject parent;
    // This child is not part of the parent, so what is written to it is lost.
    parent.ChildOrEmpty("loose").SetInt("n", 1);
    parent.ChildOrCreateEmpty("kept").SetInt("n", 2);
    // Child returns the attached record, so the flag appears beside the number.
    parent.Child("kept")->SetBool("b", true);
    EXPECT_EQ(Json::Write(parent.RawDictionary()), R"({"kept":{"n":2,"b":true}})");

    // Only a missing key yields an empty child; a stored null is an error.
    EXPECT_THAT([] { Holding("null").ChildOrEmpty("k"); },
        ThrowsMessage<FormatException>("Could not convert value to rawDictionary: k"));
    EXPECT_THAT([] { Holding("[]").ChildOrCreateEmpty("k"); },
        ThrowsMessage<FormatException>("Could not convert object to rawDictionary"));
}

TEST(DataObjectTest, ListsBecomeRecordsOnlyWhereThatIsSound) {
    // A list can be read as a record whose keys are the positions.
    EXPECT_THAT(DataObject(Json::Parse(R"(["a", "b"])")).Keys(), ElementsAre("0", "1"));
    EXPECT_EQ(Holding(R"([{"n": 1}, {"n": 2}])").OptionalList("k")->at(1).OptionalInt("n"), 2);
    EXPECT_THROW(DataObject::CreateFromList(Json::Parse("[{}, 5]")), FormatException);
    EXPECT_THROW(DataObject(Dynamic(5)).Keys(), FormatException);
}

TEST(DataObjectTest, ReportingReadersFallBackAndSayWhy) {
    Testing::CapturedLog log;
    // A stored null reads as 0 here, so the fallback of 7 is not used and nothing is logged. That
    // is why four calls leave three lines.
    EXPECT_EQ(Holding("null").LongOrReport("k", 7), 0);
    EXPECT_EQ(Holding("null").StringOrReport("k", "<null>"), "<null>");
    EXPECT_EQ(Holding("[]").IntOrReport("k", 7), 7);
    EXPECT_EQ(DocumentDataObject(DynamicMap{{"k", 5}}).TimestampOrReport("k", MinDateTime), MinDateTime);
    EXPECT_THAT(log.Lines(LogLevel::Error),
        ElementsAre(EndsWith("Could not get string with key=k, fallback=<null>"),
            EndsWith("Could not convert value to int: k"), EndsWith("Could not convert value to Timestamp: k")));
}

} // namespace
} // namespace Orvak::Pelto
