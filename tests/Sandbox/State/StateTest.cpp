/*
 * Checks the stored state against its file: how writes shape a tree, what a failed transaction
 * leaves behind, and which folders are refused. The tests open a State within the current run and
 * use RestartRun() to end it, then open the same folder again to see what was really kept. A
 * folder can be opened again only after the State that holds it is gone.
 */
#include "Sandbox/State/State.h"

#include "Sandbox/State/TimedJson.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Sandbox {
namespace {

using StateTest = Testing::RunFixture;
using testing::HasSubstr;
using testing::ThrowsMessage;
using TimedJson::Parse;

// The run owns the State, so the reference is good only until the next RestartRun().
State& Open(const std::filesystem::path& folder) {
    return Runtime::Current().Emplace<State>(folder);
}

TEST_F(StateTest, WritesShapeTheTreeAndSurviveARestart) {
    struct Case {
        const char* before;
        const char* path;
        const char* value;
        const char* after;
    };
    // Clearing a/b/c also removes a/b and a, which would be left empty, and empty maps and lists
    // are not stored at all. A value under a plain one replaces it, but a null there changes
    // nothing. Writing "a" drops what lies below it and spares "a-" and "a0", whose names sort
    // just before and after "a/". Keys that are numbers go by value, so 9 comes before 10.
    const Case cases[] = {
        {R"({"a":{"b":{"c":1}},"d":2})", "a/b/c", "null", R"({"d":2})"},
        {R"({"d":2})", "a", R"({"e":{},"f":null,"g":[]})", R"({"d":2})"},
        {R"({"a":1})", "a/b", "2", R"({"a":{"b":2}})"},
        {R"({"a":1})", "a/b", "null", R"({"a":1})"},
        {R"({"a":{"b":1},"a0":2,"a-":3})", "a", "1.5", R"({"a":1.5,"a-":3,"a0":2})"},
        {R"({"a":[{"x":1},2]})", "a/0/x", "5", R"({"a":[{"x":5},2]})"},
        {R"({"b":1,"10":1,"9":1})", "000012", "1", R"({"9":1,"10":1,"000012":1,"b":1})"},
        {"null", "t", R"({"$time":"2030-01-15T12:00:00.250Z"})", R"({"t":{"$time":"2030-01-15T12:00:00.250Z"}})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.after);
        Tree& tree = Open(DataFolder()).database;
        // Replaces the whole tree, since the folder still holds what the case before has left.
        tree.Set("", Parse(test.before));
        Pump();
        tree.Set(test.path, Parse(test.value));
        EXPECT_EQ(TimedJson::Write(tree.Get("")), test.after);
        RestartRun();
        EXPECT_EQ(TimedJson::Write(Open(DataFolder()).database.Get("")), test.after);
        // Lets go of the folder, so that the next case can open it.
        RestartRun();
    }
}

TEST_F(StateTest, AFailedTransactionUndoesEveryWrite) {
    State& state = Open(DataFolder());
    const Dynamic before = Parse(R"({"gems":5,"list":[1,2],"plain":true})");
    state.database.Set("bank", before);

    const auto failing = [&] {
        state.database.Add("bank/gems", 2);
        // An inner transaction that succeeds is still undone when the outer one fails.
        state.Transact([&] { state.database.Set("bank/list/1", 9); });
        state.database.Set("bank/plain/now/deep", 1);
        state.ledger.Set("note", "x");
        // A key must not contain a slash, so this throws, after the writes above have changed both
        // trees.
        state.database.Set("bank/more", DynamicMap{{"not/a/key", 1}});
    };
    EXPECT_THROW(state.Transact(failing), std::invalid_argument);

    EXPECT_EQ(state.database.Get("bank"), before);
    EXPECT_FALSE(state.ledger.Has("note"));
    RestartRun();
    // Read from the folder by a new run, so the undone writes must not have reached the file
    // either.
    EXPECT_EQ(Open(DataFolder()).database.Get("bank"), before);
}

TEST_F(StateTest, AFolderInUseIsRefused) {
    // The second round opens a folder that was used and refused before, which shows that a refusal
    // does not outlast the run.
    for (const char* start : {"first", "later"}) {
        SCOPED_TRACE(start);
        Open(DataFolder());
        EXPECT_THAT([&] { Open(DataFolder()); }, ThrowsMessage<StateFileError>(HasSubstr("in use")));
        RestartRun();
    }
}

TEST_F(StateTest, ADamagedFileIsRefusedAndLeftAlone) {
    Open(DataFolder()).database.Set("a", std::string(20'000, 'x'));
    RestartRun();
    const auto file = DataFolder() / StateFile::Name;
    const std::string sound = Files::Read(file).value();

    // One file is no state at all, and the other is the first half of a sound one, as if it had
    // been cut short.
    for (const std::string& damaged : {std::string(5000, '?'), sound.substr(0, sound.size() / 2)}) {
        Files::WriteAtomic(file, damaged);
        EXPECT_THAT([&] { Open(DataFolder()); }, ThrowsMessage<StateFileError>(HasSubstr("damaged")));
        // The bytes must be unchanged: a refused file is neither repaired nor replaced by an empty
        // state.
        EXPECT_EQ(Files::Read(file), damaged);
    }
}

} // namespace
} // namespace Orvak::Sandbox
