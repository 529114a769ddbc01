/*
 * Sends requests through Http::Send to an httplib server on the loopback address and checks how
 * each outcome appears in HttpResponse. The fixture brings up a server of its own for every test,
 * and the handlers run on the server's threads while the test waits in Await. Two kinds of time
 * meet here: the server's sleeps take real time, whereas timeouts and dates go by the run's clock,
 * which the tests compare with StartTime.
 */
#include "Engine/Net/Http.h"

#include "Base/Url.h"

#include "support/RunFixture.h"

#include <future>
#include <httplib.h>

namespace Orvak::Engine {
namespace {

using namespace std::chrono_literals;

class HttpTest : public Testing::RunFixture {
protected:
    HttpTest() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.body = request.method + '|' + request.get_header_value("Content-Type") + '|' + request.body;
        };
        _server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        _server.Get("/slow", [](auto&, auto&) { std::this_thread::sleep_for(50ms); });
        _server.Get("/garbled", [](auto&, httplib::Response& response) {
            response.set_header("Content-Encoding", "gzip");
            response.body = "this is not compressed at all";
        });
        _server.Get("/busy", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 503;
            if (request.has_param("after")) response.set_header("Retry-After", request.get_param_value("after"));
        });
        // Holds the run's IO before it blocks, so that the run's clock can reach the timeout while
        // the reply is still due. A promise gives out its future once, so a test can request this
        // path a single time.
        _server.Get("/held", [this](auto&, auto&) {
            Runtime::Current().HoldIo();
            _release.get_future().wait();
        });
        // The port is known before the thread starts, so At needs no lock. The constructor then
        // waits until the server runs, so that no test sends too early.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~HttpTest() override {
        // The release comes first, because a handler still waiting on /held would keep the
        // server's thread from ending, and the join would hang.
        _release.set_value();
        _server.stop();
    }

    [[nodiscard]] std::string At(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", _port, path);
    }

private:
    httplib::Server _server;
    std::promise<void> _release;
    int _port = 0;
    // Declared last and so destroyed first: the thread is joined while the server and the promise
    // it uses still exist.
    std::jthread _thread;
};

TEST_F(HttpTest, SendsMethodHeadersAndBodyAndAddsNoContentType) {
    const HttpRequest put{"PUT", At("/echo"), {{"Content-Type", "application/json"}}, "{}"};
    EXPECT_EQ(Await(Http::Send(put)).body, "PUT|application/json|{}");
    EXPECT_EQ(Await(Http::Send({"POST", At("/echo")})).body, "POST||");
}

TEST_F(HttpTest, ClassifiesOutcomes) {
    // A reply such as 404 keeps its status, but a body that can't be unpacked leaves 0, although
    // the server did answer. The last two rows are refused as connection errors: a scheme other
    // than HTTP, and a header value whose line break would begin a second header.
    const std::tuple<HttpRequest, HttpResult, int> cases[] = {
        {{.url = At("/echo")}, HttpResult::Success, 200},
        {{.url = At("/nothing")}, HttpResult::ProtocolError, 404},
        {{.url = At("/garbled")}, HttpResult::DataProcessingError, 0},
        {{.url = "http://127.0.0.1:1/"}, HttpResult::ConnectionError, 0},
        {{.url = "file:///etc/passwd"}, HttpResult::ConnectionError, 0},
        {{.url = At("/echo"), .headers = {{"A", "b\r\nInjected: 1"}}}, HttpResult::ConnectionError, 0},
    };
    for (const auto& [request, result, status] : cases) {
        const HttpResponse response = Await(Http::Send(request));
        EXPECT_EQ(response.result, result) << request.url;
        EXPECT_EQ(response.status, status) << request.url;
    }
}

TEST_F(HttpTest, AWaitThatTheServerAsksForIsReadInSecondsOrAsADateOnTheRunsClock) {
    const auto date = [](TimeSpan fromNow) {
        return Url::Escape(FormatTime(Clock::UtcNow() + fromNow, "%a, %d %b %Y %H:%M:%S GMT"));
    };
    // A past date counts as 0, not as missing. The row of nines exceeds 64 bits and yields one
    // day, 86400 seconds, while the long row of zeros is still 7, so the length of the number
    // decides nothing.
    const std::pair<std::string, std::optional<double>> cases[] = {
        {"", std::nullopt},
        {"?after=7", 7},
        {"?after=0", 0},
        {"?after=" + date(90s), 90},
        {"?after=" + date(-1h), 0},
        {"?after=99999999999999999999", 24 * 60 * 60},
        {"?after=00000000000000000000007", 7},
        {"?after=-5", std::nullopt},
        {"?after=soon", std::nullopt},
    };
    for (const auto& [query, seconds] : cases) {
        const HttpResponse response = Await(Http::Send({.url = At("/busy" + query)}));
        EXPECT_TRUE(response.IsRefusedForNow()) << query;
        // Asserted rather than expected, since the check below dereferences retryAfter.
        ASSERT_EQ(response.retryAfter.has_value(), seconds.has_value()) << query;
        // A date has whole seconds.
        if (seconds) EXPECT_NEAR(TotalSeconds(*response.retryAfter), *seconds, 1.0) << query;
    }
}

TEST_F(HttpTest, RequestsEndInTheOrderSentWhileTheClockStandsStill) {
    // The echo is ready some 50 ms before the slow reply, yet index 0, the request sent first,
    // ends first.
    EXPECT_EQ(Await(WhenAny(Http::Send({.url = At("/slow")}), Http::Send({.url = At("/echo")}))), 0u);
    EXPECT_EQ(Clock::UtcNow(), StartTime);
}

TEST_F(HttpTest, AHeldRequestTimesOutOnTheRunsClockAndHindersNoOther) {
    EXPECT_EQ(Await(Http::Send({.url = At("/held"), .timeout = 10s})).result, HttpResult::ConnectionError);
    // The held handler still blocks one of the server's threads here. The 50 ms of this request
    // are real time and add nothing to the 10 s checked below.
    EXPECT_EQ(Await(Http::Send({.url = At("/slow")})).result, HttpResult::Success);
    EXPECT_EQ(Clock::UtcNow(), StartTime + 10s);
}

} // namespace
} // namespace Orvak::Engine
