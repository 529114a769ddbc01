/*
 * Drives the cloud services as a game's client would and checks what its tasks and listeners
 * report. Callbacks add lines to a shared list; Heard() pumps the world and then empties that
 * list, so an expectation sees only what came since the last call. Several tests make more than
 * one call before they pump, because the outcome of calls that wait together is what they check.
 * Writes through State() go past the client and its permissions, as changes from elsewhere would.
 */
#include "support/SandboxFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Sandbox {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Property;
using testing::Throws;

class CloudTest : public Testing::SandboxFixture {
protected:
    static RealtimeDatabase& Database() { return World().cloud.Database(); }
    static AuthClient& Auth() { return World().cloud.Auth(); }
    // Built anew at each call, so it follows whoever is signed in. It lies in the part of the tree
    // that the player may write.
    static DatabaseReference Own() { return Database().Root().Child("users/" + UserId() + "/games/test"); }

    // The code is taken as auto because the services have error enums of their own, while the
    // exception carries a plain int. Awaiting inside the lambda lets the matcher catch the
    // exception.
    template <class T>
    static void ExpectFailure(Task<T> task, auto code) {
        EXPECT_THAT(
            [&] { Await(task); }, Throws<CloudException>(Property(&CloudException::Code, static_cast<int>(code))));
    }

    DatabaseCallback Record() {
        // An error is noted by its message alone, a value as key and JSON, such as
        // test={"a":1,"b":2}. The callback holds the fixture by pointer, so it must not be called
        // after the test ends.
        return [this](const DatabaseEvent& event) {
            _heard.push_back(
                event.error ? event.error->message : event.snapshot.key + '=' + Json::Write(event.snapshot.value));
        };
    }

    std::vector<std::string> Heard() {
        Pump();
        return std::exchange(_heard, {});
    }

    std::vector<std::string> _heard;
};

TEST_F(CloudTest, AListenerHearsLaterAndOnlyOfChanges) {
    Listener listener = Own().OnValue(Record());
    // Subscribing does not call back at once. The first event comes with the pump and tells the
    // present value, here null.
    EXPECT_THAT(_heard, IsEmpty());
    EXPECT_THAT(Heard(), ElementsAre("test=null"));

    // Two writes before one pump are heard as a single event that holds both.
    Own().Child("a").Set(1);
    Own().Child("b").Set(2);
    EXPECT_THAT(Heard(), ElementsAre(R"(test={"a":1,"b":2})"));

    // The value is already 1, so there is no change to tell.
    Own().Child("a").Set(1);
    EXPECT_THAT(Heard(), IsEmpty());

    Own().Remove();
    // The removal is a change, but the listener stops before the pump that would have delivered
    // it.
    listener.Stop();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(CloudTest, ChildEventsFollowTheLastChildrenInOrder) {
    Own().Set(Json::Parse(R"({"a":{"at":3},"b":{"at":1},"c":{"at":2}})"));
    // By "at" the order is b (1), c (2), a (3), so the last two are c and then a.
    const DatabaseQuery query = Own().OrderByChild("at").LimitToLast(2);
    const Listener added = query.OnChildAdded(Record());
    const Listener changed = query.OnChildChanged(Record());
    EXPECT_THAT(Heard(), ElementsAre(R"(c={"at":2})", R"(a={"at":3})"));

    // With d at 9 the last two become a and d, so d is told as added. The child a stays among them
    // with a new value and is told as changed, while b at 0 remains outside and is not heard.
    Own().Child("d/at").Set(9);
    Own().Child("a/at").Set(4);
    Own().Child("b/at").Set(0);
    EXPECT_THAT(Heard(), ElementsAre(R"(d={"at":9})", R"(a={"at":4})"));

    int calls = 0;
    // Declared before it is assigned, so that the callback can stop its own listener. Two children
    // match the query, so a stop that took effect only after the round would give two calls.
    Listener once;
    once = query.OnChildAdded([&](const DatabaseEvent&) {
        once.Stop();
        ++calls;
    });
    Pump();
    EXPECT_EQ(calls, 1);
}

TEST_F(CloudTest, ATransactionRunsAgainOnANewerValueAndOutlastsAQuit) {
    const auto increment = [](const Dynamic& value) { return Dynamic(value.IntOr() + 1); };
    Own().RunTransaction(increment);
    Own().RunTransaction(increment);
    // Comes after both transactions were started but before a pump. They have to run on the 10,
    // which gives 11 and then 12; a result worked out from the older value would be lost or wrong.
    Own().Set(10);
    Pump();
    EXPECT_EQ(Await(Own().Get()).value, 12);

    Own().RunTransaction(increment);
    // No pump comes before the restart, so the increment must be carried over it to turn 12 into
    // 13.
    Restart();
    EXPECT_EQ(Await(Own().Get()).value, 13);
}

TEST_F(CloudTest, OfflineHoldsBackWritesAndListeners) {
    const Listener listener = Own().OnValue(Record());
    Heard();
    Database().GoOffline();
    // Somebody else's write, which reaches the database although the client is offline. The
    // client's own write waits, and its listener hears of neither.
    State().database.Set(Own().Path() + "/theirs", 1);
    const Task<> write = Own().Child("ours").Set(2);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(write.IsPending());

    // Once online, the held write goes out and the listener hears one event with both values.
    Database().GoOnline();
    EXPECT_THAT(Heard(), ElementsAre(R"(test={"ours":2,"theirs":1})"));
}

TEST_F(CloudTest, APlayerIsKeptFromWhatIsNotTheirs) {
    const DatabaseReference root = Database().Root();
    // One path belongs to another player and one to a game as a whole. The player's own profile,
    // tried next, is closed to writes from the client as well.
    for (const char* path : {"users/other/games/x", "games/x/settings"})
        ExpectFailure(root.Child(path).Set(1), DatabaseError::PermissionDenied);
    ExpectFailure(root.Child(ProfilePath(UserId())).Set(1), DatabaseError::PermissionDenied);
    // A listener has no task that could fail, so the refusal reaches it as an event with an error.
    const Listener listener = root.Child("users/other/profile").OnValue(Record());
    EXPECT_THAT(Heard(), ElementsAre("Permission denied"));
}

TEST_F(CloudTest, DocumentQueriesFilterOrderAndPage) {
    const auto day = [](int number) { return StartTime + std::chrono::days(number); };
    const auto add = [&](const std::string& id, const char* game, const char* status, Dynamic at) {
        State().documents.Set(
            "events/1/items/" + id, DynamicMap{{"prize", DynamicMap{{"game", game}}}, {"status", status}, {"at", at}});
    };
    add("a", "x", "open", day(2));
    add("b", "x", "done", day(3));
    add("c", "y", "open", day(1));
    // Has no time, so it is missing from the results that filter or order by "at", but the filters
    // on game and status still find it.
    add("d", "x", "late", {});

    const auto ids = [](const QuerySnapshot& documents) {
        std::string joined;
        for (const DocumentSnapshot& document : documents) joined += document.id;
        return joined;
    };
    const auto all = DocumentQuery::From("events/1/items");
    const auto newest = all.OrderBy("at", DocumentQuery::Direction::Descending);
    // The expected text is the ids joined in the order returned. Newest first gives b (day 3), a
    // (day 2) and c (day 1); starting after day 3 skips b, and the limit of one leaves a.
    const std::pair<DocumentQuery, std::string> cases[] = {
        {all.WhereEqual("prize.game", "x"), "abd"},
        {all.WhereIn("status", {"done", "late"}), "bd"},
        {all.WhereGreaterOrEqual("at", day(2)), "ab"},
        {all.WhereLess("at", day(2)), "c"},
        {newest, "bac"},
        {newest.StartAfter(day(3)).Limit(1), "a"},
    };
    for (const auto& [query, expected] : cases) EXPECT_EQ(ids(Await(World().cloud.Documents().Get(query))), expected);

    const Listener live = World().cloud.Documents().Listen(
        newest.Limit(1), [&](const QuerySnapshot& documents) { _heard.push_back(ids(documents)); });
    // The document f does not exist yet, so its status reads as "missing" until it is added below.
    const Listener single = World().cloud.Documents().ListenToDocument("events/1/items", "f",
        [&](const DocumentSnapshot& document) { _heard.push_back(document.fields["status"].StringOr("missing")); });
    EXPECT_THAT(Heard(), ElementsAre("b", "missing"));
    // Older than b, so the newest document stays the same and the live query keeps quiet. Then f
    // at day 9 takes b's place and also wakes the listener on that one document.
    add("e", "x", "open", day(0));
    EXPECT_THAT(Heard(), IsEmpty());
    add("f", "x", "new", day(9));
    EXPECT_THAT(Heard(), ElementsAre("f", "new"));
}

TEST_F(CloudTest, TheSignInIsRestoredAndAnnouncedToALateSubscriber) {
    const std::string ada = UserId();
    Restart();
    Advance(1);
    // Added only after the restored sign-in had time to complete, yet the subscriber must still be
    // told of it.
    Auth().StateChanged.Add([&] { _heard.push_back(UserId()); });
    Advance(1);
    EXPECT_THAT(Heard(), ElementsAre(ada));

    const Credential ben = World().accounts.IssueCredential(ProviderId::Twitter, "ben");
    const AuthUser first = Await(Auth().SignIn(ben));
    const AuthUser second = Await(Auth().SignIn(ben));
    // The first sign-in makes the account, so both times are equal. The second finds the same
    // account and moves only the time of the last sign-in.
    EXPECT_EQ(first.lastSignInTimestamp, first.creationTimestamp);
    EXPECT_NE(second.lastSignInTimestamp, second.creationTimestamp);
    EXPECT_EQ(second.userId, first.userId);
    // A true token with a wrong secret fails, and so does a Twitter token that is offered as
    // Google's.
    ExpectFailure(Auth().SignIn(Credential::Twitter(ben.token, "guess")), AuthError::InvalidCredential);
    ExpectFailure(Auth().SignIn(Credential::Google(ben.token)), AuthError::InvalidCredential);
}

TEST_F(CloudTest, DeletionNeedsARecentSignInAndRemovesThePlayer) {
    const std::string ada = Join();
    // Prepared while the player still exists, and sent after the deletion to show that the server
    // then refuses it.
    const Engine::HttpRequest request = Prepare("GET", "/api/v0/user/profile");
    // Six minutes make the sign-in too old for a deletion. Reauthenticating renews it, but only
    // with a credential of the same player.
    Runtime::Current().Skip(std::chrono::minutes(6));
    ExpectFailure(Auth().DeleteUser(), AuthError::RequiresRecentLogin);
    const auto credential = [](const char* who) { return World().accounts.IssueCredential(ProviderId::Google, who); };
    ExpectFailure(Auth().Reauthenticate(credential("ben")), AuthError::UserMismatch);

    Await(Auth().Reauthenticate(credential("ada")));
    Await(Auth().DeleteUser());
    EXPECT_FALSE(State().database.Has("users/" + ada));
    EXPECT_EQ(Send(request).status, 401);
    // The same person signing in again gets a new player, not the deleted one.
    EXPECT_NE(World().SignInAs("ada"), ada);
}

TEST_F(CloudTest, ActivatedRemoteSettingsServeAnOfflineStart) {
    State().ledger.Set("remoteConfig/cooldown", 42);
    Await(World().cloud.RemoteSettings().Fetch());
    // A fetched value stays out of sight until it is activated.
    EXPECT_EQ(World().cloud.RemoteSettings().Value("cooldown"), std::nullopt);
    Await(World().cloud.RemoteSettings().Activate());

    Restart();
    // With the network down, the 42 can come only from what was activated before the restart. It
    // wins over the default of 1, while "other" has nothing but its default.
    World().network.SetUp(false);
    RemoteSettings& settings = World().cloud.RemoteSettings();
    Await(settings.SetDefaults({{"cooldown", "1"}, {"other", "x"}}));
    ExpectFailure(settings.Fetch(), DatabaseError::NetworkError);
    EXPECT_EQ(settings.Value("cooldown"), "42");
    EXPECT_EQ(settings.Value("other"), "x");
}

TEST_F(CloudTest, ALinkWaitsForItsListener) {
    World().OpenLink("https://orvak.example/?referralCode=A");
    // The link passes through a pump with nobody listening, and must be kept for the listener that
    // comes later.
    Pump();
    const Listener listener =
        World().cloud.DynamicLinks().Listen([&](const std::string& url) { _heard.push_back(url); });
    EXPECT_THAT(Heard(), ElementsAre("https://orvak.example/?referralCode=A"));
}

} // namespace
} // namespace Orvak::Sandbox
