/*
 * Drives a DatabaseListener against the simulated database and records each number it hands over.
 * A test points the listener at a path, writes values or injects errors, and then compares the
 * recorded numbers, the first-snapshot task and the fatal error.
 */
#include "Pelto/Database/DatabaseListener.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/Reactive/Variable.h"
#include "support/SdkFixture.h"

namespace Orvak::Pelto {
namespace {

using namespace testing;
using Platform::DatabaseError;

class DatabaseListenerTest : public Testing::SdkFixture {
protected:
    // Writes the value and then pumps, so that a listener on this path has heard it by the time
    // the call returns.
    static void Store(std::string_view path, const Dynamic& value) {
        World().state.database.Set(path, value);
        Pump();
    }

    // Declared before the listener, whose callback writes to it, so that it is built first and
    // destroyed last.
    std::vector<int> heard;
    DatabaseListener listener{Core(),
        [this](const Platform::DataSnapshot& node) { heard.push_back(node.value.AsInt()); },
        DatabaseListener::MissingNode::Ignore};
};

TEST_F(DatabaseListenerTest, FollowsThePathAndDetachesAtTheEmptyOne) {
    Variable<std::string> path{"a"};
    listener.Follow(path);
    Pump();
    // Nothing is stored at "a" yet, and with MissingNode::Ignore an absent node does not count as
    // a first snapshot.
    EXPECT_TRUE(listener.WaitForFirstSnapshot().IsPending());
    Store("a", 1);
    EXPECT_TRUE(listener.WaitForFirstSnapshot().IsSucceeded());

    // Setting the same path again must not deliver the 1 twice. After the switch to "b" its stored
    // 2 arrives, while the later 3 at "a" and the 4 after detaching go unheard.
    path.SetValue("a");
    Store("b", 2);
    path.SetValue("b");
    Store("a", 3);
    path.SetValue("");
    Store("b", 4);
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_FALSE(listener.Reference());
}

TEST_F(DatabaseListenerTest, AnUnreadableValueIsFatalAndIsNoFirstSnapshot) {
    listener.Listen("a");
    // The callback's AsInt cannot read a text. A value whose callback fails leaves the first
    // snapshot pending.
    Store("a", "text");
    EXPECT_THAT(Reports(), ElementsAre(FatalError()));
    EXPECT_TRUE(listener.WaitForFirstSnapshot().IsPending());
}

TEST_F(DatabaseListenerTest, OnlyALostConnectionIsSurvived) {
    listener.Listen("a");
    World().cloud.Database().FailListeners("a", {DatabaseError::Disconnected, "Gone"});
    World().cloud.Database().FailListeners("a", {DatabaseError::NetworkError, "Gone"});
    // Being heard after both failures proves that the listener is attached again.
    Store("a", 1);
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_EQ(FatalError(), "");

    World().cloud.Database().FailListeners("a", {DatabaseError::PermissionDenied, ""});
    Pump();
    EXPECT_EQ(FatalError(), Tr("database.no_error_message"));
}

} // namespace
} // namespace Orvak::Pelto
