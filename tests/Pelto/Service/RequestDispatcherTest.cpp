/*
 * Drives a RequestDispatcher against the sandbox network and checks what it sends, when it tries
 * again and how a call ends. A typical test scripts answers with ReplyOnce or switches the network
 * off, starts a call, moves the clock with Advance and then awaits the result or reads Requests.
 * The dispatcher shares a NoConnectionHandler, which holds the calls that ran out of attempts
 * until RetryPendingRequests, and a WorksInProgress, which tells whether the indicator shows. One
 * test runs a real HTTP server on the local host to measure the waits, and the last two go through
 * WebUtility instead of the dispatcher member.
 */
#include "Pelto/Service/RequestDispatcher.h"

#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/WorksInProgress.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/Service/NoConnectionHandler.h"
#include "Pelto/Service/WebUtility.h"
#include "support/SdkFixture.h"

#include <httplib.h>
#include <mutex>

namespace Orvak::Pelto {
namespace {

using namespace testing;

class RequestDispatcherTest : public Testing::SdkFixture {
protected:
    /// A request that is still open must end before the members that it uses.
    ~RequestDispatcherTest() override { Runtime::AbandonCoroutines(); }

    // Leaves the other fields at their defaults, so that a test sets just those that it is about.
    static RequestDispatcher::Request Get(std::string_view path) {
        return {.method = "GET", .uri = Backend::Url(path)};
    }

    // The dispatcher is built from the three members above it and must stay last: members are made
    // in the order of declaration and destroyed in reverse.
    NoConnectionHandler handler;
    WorksInProgress works;
    PeltoConfig config{.gameId = "some-game"};
    RequestDispatcher dispatcher{handler, works, config};
};

TEST_F(RequestDispatcherTest, SendsTheFixedHeadersAndOnlyTheOptionalOnesThatAreSet) {
    World().network.ReplyOnce("/ping", 200, "");
    World().network.ReplyOnce("/ping", 200, "");
    Await(dispatcher.Execute(Get("/ping")));
    // The fields go by position here: method, address, authorization, API key and body. The
    // content type has no field of its own and comes with the body.
    Await(dispatcher.Execute({"PUT", Backend::Url("/ping"), "Bearer t", "key", R"({"a":1})"}));

    const auto sent = Requests("/ping");
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_THAT(sent[0].headers, IsSupersetOf({Pair("x-orvak-platform", "play"), Pair("x-orvak-game", "some-game")}));
    // The names are compared and not the values, so an optional header that is sent empty fails as
    // well.
    EXPECT_THAT(sent[0].headers, Each(Key(Not(AnyOf("authorization", "x-api-key", "content-type")))));
    EXPECT_THAT(sent[1].headers, IsSupersetOf({Pair("authorization", "Bearer t"), Pair("x-api-key", "key"),
                                     Pair("content-type", "application/json")}));
    EXPECT_EQ(sent[1].method + sent[1].text, R"(PUT{"a":1})");
}

TEST_F(RequestDispatcherTest, TheFilterIsAskedOnlyAboutErrorStatuses) {
    const auto answered = [this](int status) {
        World().network.ReplyOnce("/ping", status, "");
        // The filter accepts 409 alone. It would turn down 204, so a 204 that comes back as a
        // result shows that it was not asked.
        return dispatcher.Execute(Get("/ping"), [](std::int64_t code) { return code == 409; });
    };
    EXPECT_EQ(Await(answered(204)).responseCode, 204);
    EXPECT_EQ(Await(answered(409)).responseCode, 409);
    EXPECT_THROW(Await(answered(500)), HttpException);
    // Three requests for three calls mean that the 500 was not tried again. MaxDateTime lies
    // beyond any display delay, so work left open by the call that threw would show up.
    EXPECT_THAT(Requests(), SizeIs(3));
    EXPECT_FALSE(works.ShowIndicator(MaxDateTime));
}

TEST_F(RequestDispatcherTest, AFailureNamesItsAddressButNoSignInSecret) {
    // No answer is scripted for this path, which gives the 404. Both OAuth values are masked,
    // while page=2 between them stays readable.
    EXPECT_EQ(FailureOf(dispatcher.Execute(Get("/nowhere?oauth_token=abc&page=2&oauth_verifier=def"))),
        "Status code: 404\n\nLocation: " + Backend::Url("/nowhere?oauth_token=***&page=2&oauth_verifier=***"));
}

TEST_F(RequestDispatcherTest, RetriesThreeTimesAndThenWaitsForThePlayerWhetherTheNetworkIsGoneOrTheServerRefuses) {
    // Zero stands for a lost connection.
    for (const int status : {0, 503, 429}) {
        SCOPED_TRACE(status);
        const DateTime start = Clock::UtcNow();
        std::vector<double> attempts;
        // Declared after start and attempts, which its handler refers to, so that it goes before
        // them at the end of each pass.
        const Connection sent = World().network.RequestSent.Connect(
            [&](const Sandbox::Request&) { attempts.push_back(TotalSeconds(Clock::UtcNow() - start)); });
        World().network.SetUp(status != 0);
        // Four refusals use up the first attempt and its three retries. With status 0 nothing is
        // queued, because the network that is switched off makes the attempts fail.
        for (int refusal = 0; status != 0 && refusal < 4; ++refusal)
            World().network.ReplyOnce("/ping", status, R"({"status": 503, "msg": "Too many requests at once"})");
        const auto call = dispatcher.Execute(Get("/ping"));
        // The fourth attempt fails at 3.5 s. The rest of the 30 s shows that nothing more is sent
        // until the player asks for it.
        Advance(30);
        EXPECT_TRUE(handler.HasPendingRequests());

        World().network.SetUp(true);
        World().network.ReplyOnce("/ping", 200, "pong");
        // The retry comes at 30 s and the fifth attempt leaves at 32 s, so a released call still
        // sits out a pause of 2 s.
        handler.RetryPendingRequests();
        EXPECT_EQ(Await(call).downloadedText, "pong");
        EXPECT_THAT(attempts, Pointwise(DoubleNear(0.07), {0.0, 0.5, 1.5, 3.5, 32.0}));
    }
}

// The alert says that the server is busy only while every waiting call was last refused by it, and not where a call
// last found no network.
TEST_F(RequestDispatcherTest, ACallWaitsForABusyServerOnlyWhenItsLastFailureWasARefusal) {
    const struct {
        const char* name;
        /// Of each call, the failure of each attempt: a status, or zero for no network.
        std::vector<std::vector<int>> calls;
        // What IsServerBusy must say once all calls of the case are waiting.
        bool busy;
    } cases[]{
        {"503 each time", {{503, 503, 503, 503}}, true},
        {"429 each time", {{429, 429, 429, 429}}, true},
        {"no network", {{0, 0, 0, 0}}, false},
        {"refused, then no network", {{503, 429, 503, 0}}, false},
        {"no network, then refused", {{0, 0, 0, 503}}, true},
        {"two calls refused", {{503, 503, 503, 503}, {429, 429, 429, 429}}, true},
        {"one call refused and one without network", {{503, 503, 503, 503}, {0, 0, 0, 0}}, false},
    };
    // An attempt is made at once and after 0.5, 1 and 2 s more, and the fourth failure waits for the player: each
    // failure is set up between two attempts. A call that waits sends nothing, so the next call has the network alone.
    const double setUpAt[] = {0, 0.25, 1, 2.5, 4.5};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<Task<RequestDispatcher::RequestResult>> calls;
        for (const std::vector<int>& failures : test.calls) {
            // setUpAt counts from the start of each call. The steps are 0.25, 0.75, 1.5 and 2 s,
            // so failures are set up at 0, 0.25, 1 and 2.5 s for the attempts at 0, 0.5, 1.5 and
            // 3.5 s.
            for (std::size_t attempt = 0; attempt < failures.size(); ++attempt) {
                World().network.SetUp(failures[attempt] != 0);
                if (failures[attempt] != 0) World().network.ReplyOnce("/ping", failures[attempt], "");
                // The call starts after its first failure is in place, since its first attempt
                // goes out at once.
                if (attempt == 0) calls.push_back(dispatcher.Execute(Get("/ping")));
                Advance(setUpAt[attempt + 1] - setUpAt[attempt]);
            }
        }
        ASSERT_TRUE(handler.HasPendingRequests());
        EXPECT_EQ(handler.IsServerBusy(), test.busy);

        World().network.SetUp(true);
        // One answer for each call, as the retry releases them together and ReplyOnce serves a
        // single request.
        for (std::size_t call = 0; call < calls.size(); ++call) World().network.ReplyOnce("/ping", 200, "pong");
        handler.RetryPendingRequests();
        EXPECT_FALSE(handler.IsServerBusy());
        for (auto& call : calls) EXPECT_EQ(Await(std::move(call)).downloadedText, "pong");
    }
}

TEST_F(RequestDispatcherTest, ARefusalForAWhileIsTriedAgainNoSoonerThanTheServerAsks) {
    httplib::Server server;
    std::vector<DateTime> arrivals;
    std::mutex mutex;
    std::string retryAfter;
    server.Get("/busy", [&](const httplib::Request&, httplib::Response& response) {
        // The handler runs on the server's threads, so arrivals and retryAfter are shared with the
        // test under the mutex.
        const std::lock_guard lock(mutex);
        arrivals.push_back(Clock::UtcNow());
        // Even arrivals keep the default status 200. As arrivals is cleared before each case, a
        // case is one 503 followed by one success.
        if (arrivals.size() % 2 == 0) return;
        response.status = 503;
        if (!retryAfter.empty()) response.set_header("Retry-After", retryAfter);
    });
    // Binding first makes the port known before the thread starts. The thread and the guard that
    // stops the server are declared after all that the handler uses, so the server has ended
    // before any of it is destroyed.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::jthread serving([&server] { server.listen_after_bind(); });
    // Before the thread is joined, however the test ends.
    const std::unique_ptr<httplib::Server, void (*)(httplib::Server*)> stopping(
        &server, [](httplib::Server* running) { running->stop(); });
    while (!server.is_running()) std::this_thread::yield();

    // A function, because the date must be taken when its case begins. The cases before it use up
    // 0.5, 0.5 and 4 s, so a date made along with the table would be just 2 s ahead by then.
    const auto inSeven = [] {
        return FormatTime(Clock::UtcNow() + std::chrono::seconds(7), "%a, %d %b %Y %H:%M:%S GMT");
    };
    const auto fixed = [](std::string text) { return [text] { return text; }; };
    // Each header text with the gap that it must cause. A wait shorter than the dispatcher's own
    // first pause of 0.5 s changes nothing, a longer one takes its place, and LongestServerWait is
    // the cap. The last number does not fit into 64 bits and must end at the cap too.
    const std::pair<std::function<std::string()>, double> cases[] = {
        {fixed(""), 0.5},
        {fixed("0"), 0.5},
        {fixed("4"), 4},
        {inSeven, 7},
        {fixed("3600"), TotalSeconds(NoConnectionHandler::LongestServerWait)},
        {fixed("99999999999999999999"), TotalSeconds(NoConnectionHandler::LongestServerWait)},
    };
    for (const auto& [makeHeader, gap] : cases) {
        const std::string header = makeHeader();
        SCOPED_TRACE(header);
        {
            const std::lock_guard lock(mutex);
            retryAfter = header;
            arrivals.clear();
        }
        const RequestDispatcher::RequestResult result =
            Await(dispatcher.Execute({.method = "GET", .uri = fmt::format("http://127.0.0.1:{}/busy", port)}));
        EXPECT_EQ(result.responseCode, 200);
        const std::lock_guard lock(mutex);
        ASSERT_THAT(arrivals, SizeIs(2));
        // A date has whole seconds.
        EXPECT_NEAR(TotalSeconds(arrivals[1] - arrivals[0]), gap, header.size() > 4 ? 1.0 : 0.07);
    }
}

TEST_F(RequestDispatcherTest, ASilentRequestTakesARefusalForAWhileAsALostConnection) {
    // A NetworkException and not an HttpException, after a single request for each status. The
    // call does not join those that wait in the handler either, so no alert can come of it.
    for (const int status : {503, 429}) {
        World().network.ReplyOnce("/ping", status, "");
        EXPECT_THROW(Await(dispatcher.ExecuteSilently(Get("/ping"))), NetworkException) << status;
    }
    EXPECT_THAT(Requests("/ping"), SizeIs(2));
    EXPECT_FALSE(handler.HasPendingRequests());
}

TEST_F(RequestDispatcherTest, AnAttemptAfterTheFirstAsksForItsAuthorizationAgain) {
    int renewals = 0;
    RequestDispatcher::Request request = Get("/ping");
    request.authorization = "Bearer first";
    request.renewAuthorization = [&renewals]() -> Task<std::string> {
        co_return "Bearer " + std::to_string(++renewals);
    };
    World().network.SetUp(false);
    const auto call = dispatcher.Execute(request);
    // The attempts at 0 and 0.5 s find no network and the one at 1.5 s succeeds. The first uses
    // the authorization given, the second renews it to "Bearer 1" and the third to "Bearer 2".
    Advance(1);
    World().network.SetUp(true);
    World().network.ReplyOnce("/ping", 200, "");
    Await(call);

    const auto sent = Requests("/ping");
    ASSERT_THAT(sent, SizeIs(3));
    EXPECT_THAT(sent[0].headers, Contains(Pair("authorization", "Bearer first")));
    EXPECT_THAT(sent[2].headers, Contains(Pair("authorization", "Bearer 2")));
}

TEST_F(RequestDispatcherTest, ARefusedAuthorizationIsRenewedOnceBeforeTheRefusalCounts) {
    RequestDispatcher::Request request = Get("/ping");
    request.authorization = "Bearer held too long";
    request.renewAuthorization = []() -> Task<std::string> { co_return "Bearer fresh"; };
    World().network.ReplyOnce("/ping", 401, "");
    World().network.ReplyOnce("/ping", 200, "");
    Await(dispatcher.Execute(request));
    const auto sent = Requests("/ping");
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_THAT(sent[1].headers, Contains(Pair("authorization", "Bearer fresh")));

    // The renewed authorization is refused as well, so the second 401 ends the call instead of
    // starting another round. Requests counts from the start of the test: 2, then 4, then 5.
    World().network.ReplyOnce("/ping", 401, "");
    World().network.ReplyOnce("/ping", 401, "");
    EXPECT_THROW(Await(dispatcher.Execute(request)), HttpException);
    EXPECT_THAT(Requests("/ping"), SizeIs(4));

    request.renewAuthorization = nullptr;
    World().network.ReplyOnce("/ping", 401, "");
    EXPECT_THROW(Await(dispatcher.Execute(request)), HttpException) << "nothing to renew";
    EXPECT_THAT(Requests("/ping"), SizeIs(5));
}

TEST_F(RequestDispatcherTest, OneRetryReleasesEveryWaitingCall) {
    std::vector<bool> changes;
    handler.OnPendingRequestChanged.Add([&](bool hasRequests) { changes.push_back(hasRequests); });
    World().network.SetUp(false);
    dispatcher.Execute(Get("/a"));
    dispatcher.Execute(Get("/b"));
    // Long enough for both calls to fail for the fourth time, at 3.5 s, and to start waiting.
    Advance(4);
    handler.RetryPendingRequests();
    // Each call that comes to wait is told, and the retry of all of them once.
    EXPECT_THAT(changes, ElementsAre(true, true, false));
}

TEST_F(RequestDispatcherTest, ASlowRequestShowsTheIndicatorUnlessItIsSilent) {
    World().network.Hold("/quiet");
    World().network.Hold("/loud");
    auto quiet = Get("/quiet");
    // The silent call is still open while the loud one is checked, at 3 + 2.1 = 5.1 s, and runs
    // into its timeout of 7 s later.
    quiet.timeout = 7;
    const auto silentCall = dispatcher.ExecuteSilently(quiet);
    Advance(3);
    EXPECT_FALSE(works.ShowIndicator(Clock::UtcNow()));

    // The label and a delay of 2 s: the indicator is still hidden at 1.9 s and shows at 2.1 s.
    dispatcher.Execute(Get("/loud"), {}, "Saving", 2);
    Advance(1.9);
    EXPECT_FALSE(works.ShowIndicator(Clock::UtcNow()));
    Advance(0.2);
    EXPECT_EQ(works.WorkLabel(Clock::UtcNow()), "Saving");

    EXPECT_THROW(Await(silentCall), NetworkException);
    EXPECT_THAT(Requests("/quiet"), SizeIs(1));
}

TEST_F(RequestDispatcherTest, APictureThatCannotBeHadIsAnErrorTextRatherThanAFailure) {
    const std::string url = Backend::Url("/nowhere.png");
    EXPECT_EQ(
        Await(WebUtility::GetRemoteTexture(url)).error, "Failed to download image (" + url + "): Status code: 404");
    World().network.ReplyOnce("/nowhere.png", 200, "no picture");
    const auto garbled = Await(WebUtility::GetRemoteTexture(url));
    // Both parts must be false: there is no texture, and there is an error text. An answer of 200
    // alone does not make a picture.
    EXPECT_FALSE(garbled.texture || garbled.error.empty());
}

TEST_F(RequestDispatcherTest, APictureRefusedForAWhileIsFetchedAgainAFewTimesBeforeItFails) {
    // A survey's question whose picture fails is skipped, and the survey then wins nothing back.
    const std::string url = Backend::Url("/pictures/SurveyBoat.png");
    struct Case {
        int status;
        int refusals;
        bool isFetched;
    };
    // Four fetches are the limit. Three refusals still leave the fourth to succeed, one refusal
    // takes two fetches, and four refusals use up the limit and fail.
    for (const auto& [status, refusals, isFetched] :
        {Case{503, 3, true}, Case{429, 1, true}, Case{503, 4, false}, Case{429, 4, false}}) {
        SCOPED_TRACE(fmt::format("{} x{}", status, refusals));
        for (int refusal = 0; refusal < refusals; ++refusal) World().network.ReplyOnce("SurveyBoat.png", status, "");
        // Requests also holds those of the earlier cases, so each case counts from here.
        const std::size_t before = Requests("SurveyBoat.png").size();
        const auto picture = Await(WebUtility::GetRemoteTexture(url));
        EXPECT_EQ(static_cast<bool>(picture.texture), isFetched) << picture.error;
        EXPECT_EQ(Requests("SurveyBoat.png").size() - before, static_cast<std::size_t>(isFetched ? refusals + 1 : 4));
        if (!isFetched) EXPECT_THAT(picture.error, EndsWith(fmt::format("Status code: {}", status)));
    }
}

} // namespace
} // namespace Orvak::Pelto
