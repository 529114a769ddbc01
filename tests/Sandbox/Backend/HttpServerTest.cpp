#include "Base/Url.h"
#include "support/SandboxFixture.h"

#include <arpa/inet.h>
#include <atomic>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Orvak::Sandbox {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using namespace std::string_literals;

/// A client that writes whatever bytes it likes, as an attacker on the same machine could.
class RawConnection final {
public:
    RawConnection() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Cannot reach the sandbox");
        // A server that stops reading ends the sending, rather than the test.
        const timeval patience{.tv_sec = 2, .tv_usec = 0};
        ::setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { ::close(_socket); }

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// Sends `unit` over and over, to at least that many bytes, and no more whole units than that takes.
    bool SendRepeated(std::string_view unit, std::size_t size) {
        const std::size_t length = std::max<std::size_t>(unit.size(), 1);
        std::string block;
        for (std::size_t i = 0; i < std::max<std::size_t>(1, std::min(0x10000 / length, (size + length - 1) / length));
            ++i)
            block += unit;
        for (std::size_t sent = 0; !block.empty() && sent < size; sent += block.size()) {
            if (!Send(block)) return false;
        }
        return true;
    }

    void EndSending() { ::shutdown(_socket, SHUT_WR); }
    void HangUp() { ::shutdown(_socket, SHUT_RDWR); }
    /// Makes closing reset the connection rather than end it in order.
    void ResetOnClose() {
        const linger none{.l_onoff = 1, .l_linger = 0};
        ::setsockopt(_socket, SOL_SOCKET, SO_LINGER, &none, sizeof none);
    }

    /// All that the server sends until it closes the connection, or until it has been silent for `patience`. Later
    /// reads wait as long as it takes again.
    std::string Everything(std::chrono::milliseconds patience = std::chrono::milliseconds(2000)) {
        const timeval wait{.tv_sec = patience.count() / 1000, .tv_usec = patience.count() % 1000 * 1000};
        ::setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string answer;
        char buffer[4096];
        for (ssize_t received; (received = ::recv(_socket, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, static_cast<std::size_t>(received));
        const timeval forever{};
        ::setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &forever, sizeof forever);
        return answer;
    }

    /// The status line of the answer, or empty.
    std::string StatusLine() {
        std::string answer(256, '\0');
        const ssize_t received = ::recv(_socket, answer.data(), answer.size(), 0);
        answer.resize(std::max<ssize_t>(received, 0));
        return answer.substr(0, answer.find("\r\n"));
    }

private:
    static std::uint16_t Port() { return static_cast<std::uint16_t>(*Url::Parse(World().backend.address)->port); }
    static Sandbox::World& World() { return Sandbox::World::Current(); }

    int _socket;
};

class HttpServerTest : public Testing::SandboxFixture {
protected:
    static constexpr std::size_t Limit = 1 << 20;

    HttpServerTest() {
        World().backend.PublicRoute("POST", "/echo", [this](Backend&, const Request& request) {
            received.push_back(request.text.size());
            return Reply::Ok(static_cast<std::int64_t>(request.text.size()));
        });
        World().backend.PublicRoute("POST", "/served/{kind}", [this](Backend&, const Request& request) {
            served.push_back(request.Parameter("kind"));
            return Reply::Ok();
        });
    }

    /// The head of a POST, with a token if it is one that only the game could send.
    static std::string Head(bool isPlayers, std::string_view path) {
        return HeadWith(isPlayers ? World().accounts.IssueIdToken(UserId()) : "", path);
    }

    /// The head of a POST with that token, if any.
    static std::string HeadWith(std::string_view token, std::string_view path) {
        return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}", path,
            token.empty() ? "" : fmt::format("Authorization: Bearer {}\r\n", token));
    }

    enum class Framing { Length, Chunks, Closing };

    /// Sends the body in that framing, and answers the status line.
    std::string Exchange(Framing framing, const std::string& body) {
        RawConnection connection;
        return StatusWhileSending(connection, 30s, [&] {
            const std::string headers = framing == Framing::Length ? fmt::format("Content-Length: {}\r\n", body.size())
                                        : framing == Framing::Chunks ? "Transfer-Encoding: chunked\r\n"
                                                                     : "Connection: close\r\n";
            bool isSent = connection.Send("POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n");
            for (std::size_t at = 0; isSent && at < body.size(); at += 64 * 1024) {
                const std::string piece = body.substr(at, 64 * 1024);
                const bool isChunk = framing == Framing::Chunks;
                isSent = connection.Send(isChunk ? fmt::format("{:x}\r\n{}\r\n", piece.size(), piece) : piece);
            }
            if (isSent && framing == Framing::Chunks) connection.Send("0\r\n\r\n");
        });
    }

    /// The status line that the connection is answered with while `send` runs on a thread of its own, or "no answer"
    /// once `patience` has passed. The main thread serves meanwhile.
    std::string StatusWhileSending(
        RawConnection& connection, std::chrono::milliseconds patience, const std::function<void()>& send) {
        std::string status;
        std::atomic<bool> isAnswered = false;
        std::thread reader([&] {
            status = connection.StatusLine();
            isAnswered = true;
        });
        std::thread sender(send);
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!isAnswered && std::chrono::steady_clock::now() < deadline) {
            Pump();
            std::this_thread::sleep_for(1ms);
        }
        connection.HangUp();
        reader.join();
        sender.join();
        return status.empty() ? "no answer" : status;
    }

    /// Lets the main thread serve for a while.
    void PumpFor(std::chrono::milliseconds duration) {
        for (const auto end = std::chrono::steady_clock::now() + duration; std::chrono::steady_clock::now() < end;) {
            Pump();
            std::this_thread::sleep_for(10ms);
        }
    }

    /// A JSON object of that many bytes.
    static std::string Json(std::size_t size) { return R"({"a":")" + std::string(size - 8, 'x') + R"("})"; }

    std::vector<std::size_t> received;
    std::vector<std::string> served;
};

TEST_F(HttpServerTest, ABodyOverTheLimitIsRefusedHoweverItIsFramed) {
    for (const Framing framing : {Framing::Length, Framing::Chunks}) {
        const auto name = static_cast<int>(framing);
        EXPECT_EQ(Exchange(framing, Json(Limit)), "HTTP/1.1 200 OK") << name;
        EXPECT_THAT(Exchange(framing, Json(Limit + 1)), StartsWith("HTTP/1.1 413 ")) << name;
    }
    // A request without a length has no body; what follows it is not taken as one.
    EXPECT_EQ(Exchange(Framing::Closing, Json(Limit + 1)), "HTTP/1.1 200 OK");
    EXPECT_THAT(received, ElementsAre(Limit, Limit, 0));
}

/// The pages that the process holds in memory.
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

/// The connections of the server at that port that the system holds open on its side, taken or still waiting to be:
/// the server's descriptors alone miss those that it has not yet taken.
std::size_t ServerConnections(std::uint16_t port) {
    constexpr std::string_view Listening = "0A";
    constexpr std::string_view TimeWait = "06";
    std::size_t count = 0;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream lines(table);
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            const std::size_t colon = local.rfind(':');
            if (colon == std::string::npos || std::stoul(local.substr(colon + 1), nullptr, 16) != port) continue;
            if (state != Listening && state != TimeWait) ++count;
        }
    }
    return count;
}

std::size_t OpenDescriptors() {
    std::size_t count = 0;
    DIR* folder = ::opendir("/proc/self/fd");
    while (::readdir(folder)) ++count;
    ::closedir(folder);
    return count;
}

struct Flood {
    const char* name;
    std::string start;
    std::string unit; ///< Sent over and over after the start,
    std::size_t size; ///< to this many bytes,
    std::string end;  ///< and then this.
    int status;
};

constexpr std::size_t Mebibyte = 1 << 20;
const std::string GetHead = "GET /getIP HTTP/1.1\r\nHost: 127.0.0.1\r\n";
const std::string Chunk = fmt::format("10000\r\n{}\r\n", std::string(0x10000, 'x'));

std::string WithBody(std::string_view method, std::string_view framing) {
    return fmt::format("{} /echo HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n\r\n", method, framing);
}

const Flood Floods[] = {
    {"short header lines without end", GetHead, "a: b\r\n", 16 * Mebibyte, "", 431},
    {"one huge header", GetHead + "X-Big: ", "x", 16 * Mebibyte, "\r\n\r\n", 431},
    {"100,000 headers", GetHead, "a: b\r\n", 100'000 * 6, "\r\n", 431},
    {"a few hundred short headers", GetHead, "a: b\r\n", 300 * 6, "\r\n", 431},
    // Too few to reach the bound on what the headers take.
    {"101 short headers", GetHead, "a: b\r\n", 101 * 6, "\r\n", 431},
    {"huge request line", "GET /", "a", 16 * Mebibyte, " HTTP/1.1\r\n\r\n", 414},
    {"PATCH in chunks", WithBody("PATCH", "Transfer-Encoding: chunked"), Chunk, 8 * Mebibyte, "0\r\n\r\n", 413},
    {"PRI in chunks", WithBody("PRI", "Transfer-Encoding: chunked"), Chunk, 8 * Mebibyte, "0\r\n\r\n", 413},
    {"unknown method in chunks", WithBody("BREW", "Transfer-Encoding: chunked"), Chunk, 8 * Mebibyte, "0\r\n\r\n", 413},
    // Never ended: the answer must come while the client still sends.
    {"PATCH until close", WithBody("PATCH", "Connection: close"), "x", 8 * Mebibyte, "", 404},
    {"PRI until close", WithBody("PRI", "Connection: close"), "x", 8 * Mebibyte, "", 404},
    {"unknown method until close", WithBody("BREW", "Connection: close"), "x", 8 * Mebibyte, "", 404},
    {"multipart body", WithBody("POST", "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 54"), "", 0,
        "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nx\r\n--b--\r\n", 400},
};

TEST_F(HttpServerTest, FloodsAreAnsweredAtOnceWithMemoryFlat) {
    for (const Flood& flood : Floods) {
        Get("/getIP"); // So that what the first answer takes does not count.
        const std::size_t before = ResidentBytes();
        RawConnection connection;
        const std::string status = StatusWhileSending(connection, 1s, [&] {
            if (connection.Send(flood.start) && connection.SendRepeated(flood.unit, flood.size))
                connection.Send(flood.end);
        });
        EXPECT_THAT(status, StartsWith(fmt::format("HTTP/1.1 {} ", flood.status))) << flood.name;
        // Up to the body's limit is read before it is refused, and the leak checker keeps what is freed for a while.
        EXPECT_LT(ResidentBytes(), before + 8 * Mebibyte) << flood.name;
    }
}

TEST_F(HttpServerTest, ClientsThatTrickleTheirRequestsAreCutOffAndThePlayerIsAnswered) {
    // More than the server has threads, each sending a byte at a time.
    const unsigned count = std::max(8u, std::thread::hardware_concurrency()) + 4;
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (unsigned i = 0; i < count; ++i) slow.push_back(std::make_unique<RawConnection>());
    std::atomic<unsigned> cut = 0;
    std::thread trickle([&] {
        const std::string request = "GET /getIP HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: " + std::string(100, 'x');
        for (std::size_t at = 0; at < request.size() && cut < count; ++at) {
            for (auto& connection : slow) {
                if (connection && !connection->Send(request.substr(at, 1))) {
                    connection.reset();
                    ++cut;
                }
            }
            std::this_thread::sleep_for(200ms);
        }
    });
    const Answer answer = Get("/getIP");
    trickle.join();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(cut, count);
}

TEST_F(HttpServerTest, ManyLargeBodiesAtOnceHoldLittleMemoryAndThePlayerIsStillServed) {
    const std::size_t before = ResidentBytes();
    std::vector<std::unique_ptr<RawConnection>> senders(64);
    const std::string almostWhole(Limit - 1024, 'x');
    for (auto& connection : senders) {
        connection = std::make_unique<RawConnection>();
        connection->Send(fmt::format("POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", Limit));
        connection->Send(almostWhole);
    }
    PumpFor(200ms);
    EXPECT_LT(ResidentBytes(), before + 40 * Mebibyte);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Post("/echo", {{"a", std::string(1000, 'x')}}).status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(HttpServerTest, ThePlayerIsAnsweredWithinASecondWhileOthersAskForPictures) {
    // Any local client may ask for the pictures, which are drawn on the main thread that serves the player.
    std::vector<std::unique_ptr<RawConnection>> askers(128);
    for (auto& connection : askers) {
        connection = std::make_unique<RawConnection>();
        connection->Send("GET /pictures/HomeBanner.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    // So that they are all handed to the main thread before the player's request.
    std::this_thread::sleep_for(200ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Get("/getIP").status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(HttpServerTest, ThePlayerIsAnsweredWithinASecondWhateverOtherClientsDo) {
    // Well below the usual limit of 1,024 descriptors.
    constexpr std::size_t MostOpen = 320;
    const std::size_t descriptors = OpenDescriptors();
    std::vector<std::unique_ptr<RawConnection>> idle(400);
    for (auto& connection : idle) connection = std::make_unique<RawConnection>();
    std::vector<std::unique_ptr<RawConnection>> slow(64);
    for (auto& connection : slow) connection = std::make_unique<RawConnection>();
    const std::jthread trickle([&](const std::stop_token& stop) {
        const std::string request = GetHead + "X-Padding: " + std::string(100, 'x');
        for (std::size_t at = 0; at < request.size() && !stop.stop_requested(); ++at) {
            for (auto& connection : slow) connection->Send(request.substr(at, 1));
            std::this_thread::sleep_for(100ms);
        }
    });
    PumpFor(200ms);
    EXPECT_LE(OpenDescriptors() - descriptors - idle.size() - slow.size(), MostOpen);
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Get("/getIP").status, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    }
}

struct Malformed {
    const char* name;
    std::string request;
    int status;
};

const std::string PostHead = "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\n";

/// Each has a sound twin that the routes answer otherwise.
const Malformed MalformedRequests[] = {
    {"two lengths", PostHead + "Content-Length: 64\r\nContent-Length: 7\r\n\r\n{\"a\":1}", 400},
    {"an escaped NUL in the path", "POST /echo%00.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 400},
    {"an escaped NUL in the query", "POST /echo?a=%00 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 400},
    {"a space before a header's colon", PostHead + "X-A : b\r\n\r\n", 400},
    {"a tab before a header's colon", PostHead + "X-A\t: b\r\n\r\n", 400},
    {"a length and chunks", PostHead + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
    {"chunks twice", PostHead + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
    {"an unknown coding", PostHead + "Transfer-Encoding: xchunked\r\n\r\n{\"a\":1}", 501},
    {"a coding besides chunks", PostHead + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", 501},
    {"a NUL inside a header's value", PostHead + "Authorization: Bearer a.b.c\0junk\r\nX-A: b\r\n\r\n"s, 400},
    {"a NUL at the end of a header's value", PostHead + "X-A: b\0\r\nX-B: c\r\n\r\n"s, 400},
    {"a NUL at the end of the last header's value", PostHead + "X-A: b\0\r\n\r\n"s, 400},
    {"a line that ends in a bare LF", PostHead + "X-A: b\nX-B: c\r\n\r\n", 400},
    {"a folded header", PostHead + "X-A: b\r\n c\r\n\r\n", 400},
    {"a bare CR inside a header's value", PostHead + "Authorization: Bearer a.b.c\rjunk\r\nX-A: b\r\n\r\n", 400},
    {"a bare CR at the end of the last header's value", PostHead + "X-A: b\r\r\n\r\n", 400},
    {"a bare CR in a header's name", PostHead + "X-\rA: b\r\n\r\n", 400},
    {"the sound twin", PostHead + "Content-Length: 7\r\nContent-Length: 7\r\nX-A: b\r\n\r\n{\"a\":1}", 200},
    {"headers with empty values and spaces", PostHead + "X-A:\r\nX-B: \r\nX-C:c  \r\nX-D: d\r\n\r\n", 200},
};

TEST_F(HttpServerTest, MalformedRequestsGetOneAnswerAtOnceAndTheConnectionCloses) {
    for (const Malformed& malformed : MalformedRequests) {
        RawConnection connection;
        std::string answer;
        std::atomic<bool> isClosed = false;
        std::thread reader([&] {
            answer = connection.Everything();
            isClosed = true;
        });
        const auto start = std::chrono::steady_clock::now();
        connection.Send(malformed.request);
        while (!isClosed) {
            Pump();
            std::this_thread::sleep_for(1ms);
        }
        reader.join();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << malformed.name;
        EXPECT_THAT(answer, StartsWith(fmt::format("HTTP/1.1 {} ", malformed.status))) << malformed.name;
        EXPECT_EQ(answer.find("HTTP/1.1 ", 1), std::string::npos) << malformed.name << ": " << answer;
    }
}

TEST_F(HttpServerTest, RequestsPastThoseThatMayWaitForTheMainThreadAreRefused) {
    constexpr std::size_t MostWaiting = 192;
    std::vector<std::unique_ptr<RawConnection>> askers(MostWaiting + 8);
    for (auto& connection : askers) {
        connection = std::make_unique<RawConnection>();
        connection->Send(PostHead + "Content-Length: 7\r\n\r\n{\"a\":1}");
    }
    // The main thread takes none of them meanwhile.
    std::this_thread::sleep_for(500ms);
    Pump();
    std::map<std::string, std::size_t> statuses;
    for (auto& connection : askers) ++statuses[connection->StatusLine()];
    EXPECT_THAT(statuses, ElementsAre(Pair("HTTP/1.1 200 OK", MostWaiting), Pair(StartsWith("HTTP/1.1 503 "), 8)));
}

struct Holders {
    const char* name;
    std::size_t count;
    std::size_t sent; ///< Of a body that announces 1 MiB.
};

TEST_F(HttpServerTest, AnnouncedLengthsTakeNoneOfTheBudgetUntilTheirBytesCome) {
    const Holders cases[] = {{"twenty that send only their heads", 20, 0}, {"64 with 64 KiB sent", 64, 64 * 1024}};
    for (const Holders& holders : cases) {
        std::vector<std::unique_ptr<RawConnection>> held(holders.count);
        for (auto& connection : held) {
            connection = std::make_unique<RawConnection>();
            connection->Send(
                fmt::format("{}Content-Length: {}\r\n\r\n{}", PostHead, Limit, std::string(holders.sent, 'x')));
        }
        PumpFor(100ms);
        for (int i = 0; i < 19; ++i)
            EXPECT_EQ(Exchange(Framing::Length, Json(200'000)), "HTTP/1.1 200 OK") << holders.name;
    }
}

TEST_F(HttpServerTest, ChunkedBodiesAtOnceHoldNoMoreThanTheBudgetAndHandItBack) {
    for (const std::size_t count : {16, 64, 256}) {
        Get("/getIP"); // So that what the first answer takes does not count.
        const std::size_t before = ResidentBytes();
        std::atomic<std::size_t> highest = before;
        std::atomic<bool> isOver = false;
        std::thread watch([&] {
            for (; !isOver; std::this_thread::sleep_for(1ms)) highest = std::max<std::size_t>(highest, ResidentBytes());
        });
        // From one thread, a chunk to each in turn, so that the client's own threads take nothing.
        std::vector<std::unique_ptr<RawConnection>> senders(count);
        for (auto& connection : senders) {
            connection = std::make_unique<RawConnection>();
            connection->Send(WithBody("POST", "Transfer-Encoding: chunked"));
        }
        for (std::size_t sent = 0; sent <= Limit; sent += 0x10000) {
            for (auto& connection : senders) connection->Send(Chunk);
        }
        std::vector<std::string> statuses;
        for (auto& connection : senders) {
            connection->Send("0\r\n\r\n");
            statuses.push_back(connection->StatusLine());
        }
        isOver = true;
        watch.join();
        for (const std::string& status : statuses)
            EXPECT_THAT(status, AnyOf(StartsWith("HTTP/1.1 413 "), StartsWith("HTTP/1.1 503 ")));
        // What each body may take on its own and what the daemon holds for each connection, and a little for the
        // test itself. Of that, the allocator or the leak checker may keep some afterwards, but none of the budget.
        const std::size_t ownShares = count * (64 + 32) * 1024 + 4 * Mebibyte;
        EXPECT_LT(highest, before + 16 * Mebibyte + ownShares) << count;
        EXPECT_LT(ResidentBytes(), before + ownShares) << count;
    }
}

/// The processor time that the calling thread has taken.
std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

TEST_F(HttpServerTest, WholeLargeBodiesLeaveTheFramesShortAndThePlayerIsAnswered) {
    const std::string request = fmt::format("{}Content-Length: 1000000\r\n\r\n{}", PostHead, Json(1'000'000));
    std::atomic<bool> isFlooding = true;
    std::atomic<int> busy = 2;
    std::thread flood([&] {
        std::vector<std::thread> senders;
        for (; isFlooding; std::this_thread::sleep_for(5ms)) {
            senders.emplace_back([&] {
                RawConnection connection;
                if (connection.Send(request)) connection.StatusLine();
            });
        }
        for (std::thread& sender : senders) sender.join();
        --busy;
    });
    std::chrono::steady_clock::duration longestWait{};
    std::thread player([&] {
        for (; isFlooding; std::this_thread::sleep_for(100ms)) {
            RawConnection connection;
            const auto start = std::chrono::steady_clock::now();
            connection.Send(PostHead + "Content-Length: 7\r\n\r\n{\"a\":1}");
            EXPECT_EQ(connection.StatusLine(), "HTTP/1.1 200 OK");
            longestWait = std::max(longestWait, std::chrono::steady_clock::now() - start);
        }
        --busy;
    });
    // Frames as the game runs them, which serve the requests among their other work. What a frame is given to do is
    // measured in the processor time of its thread, which a busy machine does not stretch as it stretches the clock.
    std::chrono::nanoseconds longestFrame{};
    const auto end = std::chrono::steady_clock::now() + 3s;
    for (auto frame = std::chrono::steady_clock::now(); busy > 0; frame += 16ms) {
        if (frame > end) isFlooding = false;
        const auto start = ThreadTime();
        Runtime::Current().RunPosted();
        longestFrame = std::max(longestFrame, ThreadTime() - start);
        std::this_thread::sleep_until(std::max(frame + 16ms, std::chrono::steady_clock::now()));
    }
    flood.join();
    player.join();
    // A slice of the frame, and at most one large body that began within it.
    EXPECT_LT(longestFrame, 250ms);
    EXPECT_LT(longestWait, 1s);
}

/// The end of a head and a JSON body of that many bytes, at least eight.
std::string Sized(std::size_t size) {
    return fmt::format("Content-Length: {}\r\n\r\n{{\"a\":\"{}\"}}", size, std::string(size - 8, 'x'));
}

struct HangUp {
    const char* name;
    bool isPlayers;
    std::size_t body;
    /// Ends the client's side, and says whether the client still holds its socket.
    bool (*leave)(std::unique_ptr<RawConnection>&);
};

bool Close(std::unique_ptr<RawConnection>& connection) {
    connection.reset();
    return false;
}

bool Reset(std::unique_ptr<RawConnection>& connection) {
    connection->ResetOnClose();
    connection.reset();
    return false;
}

bool EndSending(std::unique_ptr<RawConnection>& connection) {
    connection->EndSending();
    return true;
}

TEST_F(HttpServerTest, ARequestWhoseClientHasGoneLeavesItsPlaceAndIsNeverAnswered) {
    const HangUp cases[] = {
        {"closed", false, 8, Close},
        {"reset", false, 8, Reset},
        {"done sending", false, 8, EndSending},
        {"closed, with a large body", false, 200'000, Close},
        {"the game's, closed", true, 8, Close},
        {"the game's, reset", true, 8, Reset},
    };
    const auto port = static_cast<std::uint16_t>(*Url::Parse(World().backend.address)->port);
    for (const HangUp& hangUp : cases) {
        const std::size_t descriptors = OpenDescriptors();
        // More than may wait, each sent and gone at once, while the main thread takes none of them.
        std::vector<std::unique_ptr<RawConnection>> clients(250);
        std::size_t held = 0;
        for (auto& client : clients) {
            client = std::make_unique<RawConnection>();
            client->Send(Head(hangUp.isPlayers, "/served/gone") + Sized(hangUp.body));
            if (hangUp.leave(client)) ++held;
        }
        // The server closes its side of each without the main thread, which has not run meanwhile: of those it has
        // taken, and of those that a busy machine has not let it take yet, which its descriptors do not show.
        const auto closed = [&] { return OpenDescriptors() <= descriptors + held && ServerConnections(port) == 0; };
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!closed() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
        EXPECT_LE(OpenDescriptors(), descriptors + held) << hangUp.name;
        EXPECT_EQ(ServerConnections(port), 0u) << hangUp.name;
        clients.clear();
        // With every place free again, a client that stays is answered at once, and none of those that left is.
        for (const bool isPlayers : {false, true}) {
            RawConnection player;
            const std::string request = Head(isPlayers, "/served/stays") + Sized(8);
            EXPECT_EQ(StatusWhileSending(player, 5s, [&] { player.Send(request); }), "HTTP/1.1 200 OK") << hangUp.name;
        }
        PumpFor(50ms);
        EXPECT_THAT(served, ElementsAre("stays", "stays")) << hangUp.name;
        served.clear();
    }
}

TEST_F(HttpServerTest, ARequestThatTheMainThreadHasTakenRunsToItsEndWhenItsClientGoes) {
    RawConnection client;
    World().backend.PublicRoute("POST", "/pay", [&](Backend& backend, const Request&) {
        client.HangUp();
        // Long enough for the server to see the client go, had it still been waiting.
        std::this_thread::sleep_for(200ms);
        backend.state.ledger.Set("paid", true);
        return Reply::Ok();
    });
    client.Send(Head(false, "/pay") + Sized(8));
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!State().ledger.Get("paid").BoolOr(false) && std::chrono::steady_clock::now() < deadline) PumpFor(10ms);
    PumpFor(100ms);
    EXPECT_TRUE(State().ledger.Get("paid").BoolOr(false));
}

struct Waiter {
    std::string kind;
    bool isPlayers;
    std::size_t body;
    int rank; ///< Of the order in which they are served.
};

/// Sends small requests of that kind, `atOnce` of them together and then one after another, until one is refused for
/// the lack of a place: only then is it certain that all sent before have found theirs or been refused, however
/// slowly the server's thread runs. Its answer.
std::string FillUp(
    const std::string& request, std::size_t atOnce, std::vector<std::unique_ptr<RawConnection>>& clients) {
    for (std::size_t sent = 0;; ++sent) {
        auto& client = clients.emplace_back(std::make_unique<RawConnection>());
        client->Send(request);
        if (sent < atOnce) continue;
        // One that found a place gets no answer while the main thread does not run.
        const std::string answer = client->Everything(200ms);
        if (!answer.empty()) return answer;
    }
}

TEST_F(HttpServerTest, TheGamesRequestsAreServedFirstThenSmallOnesAndEachKindHasItsPlaces) {
    const Waiter kinds[] = {
        {"large", false, 200'000, 3},
        {"small", false, 8, 2},
        {"players-large", true, 200'000, 1},
        {"players-small", true, 8, 0},
    };
    std::vector<std::unique_ptr<RawConnection>> clients;
    // Those that are served last are sent first.
    for (int round = 0; round < 10; ++round) {
        for (const Waiter& waiter : kinds) {
            auto& client = clients.emplace_back(std::make_unique<RawConnection>());
            client->Send(Head(waiter.isPlayers, "/served/" + waiter.kind) + Sized(waiter.body));
        }
    }
    // Fewer than would fill the places with those above, so that none of those is refused.
    const struct {
        bool isPlayers;
        std::size_t places;
    } fillers[] = {{false, 192}, {true, 64}};
    for (const auto& filler : fillers) {
        const std::string request =
            Head(filler.isPlayers, filler.isPlayers ? "/served/players-filler" : "/served/filler");
        const std::string refusal = FillUp(request + Sized(8), filler.places - 20 - 1, clients);
        EXPECT_THAT(refusal, StartsWith("HTTP/1.1 503 ")) << filler.places;
        EXPECT_THAT(refusal, HasSubstr("\r\nRetry-After: 1\r\n")) << filler.places;
    }
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (served.size() < 192 + 64 && std::chrono::steady_clock::now() < deadline) PumpFor(10ms);
    PumpFor(100ms);
    // The game's requests have places of their own beside those of all others.
    EXPECT_EQ(served.size(), 192u + 64u);
    std::map<std::string, int> ranks{{"filler", 2}, {"players-filler", 0}};
    for (const Waiter& waiter : kinds) ranks[waiter.kind] = waiter.rank;
    std::vector<int> order;
    for (const std::string& kind : served) order.push_back(ranks.at(kind));
    EXPECT_TRUE(std::ranges::is_sorted(order)) << testing::PrintToString(served);
    for (const Waiter& waiter : kinds) EXPECT_THAT(served, Contains(waiter.kind));
}

TEST_F(HttpServerTest, TheGamesPlacesAreForAGoodTokenOfAPlayerWhoExists) {
    const struct {
        const char* name;
        std::function<std::string()> token;
    } cases[] = {
        {"expired",
            [] {
                std::string token = World().accounts.IssueIdToken(UserId());
                Runtime::Current().Skip(61min);
                return token;
            }},
        {"of a player who is gone",
            [] {
                const std::string userId = World().accounts.Create();
                std::string token = World().accounts.IssueIdToken(userId);
                World().accounts.Delete(userId);
                return token;
            }},
        {"forged, and as long as a head may take", [] { return "a." + std::string(30'000, '1') + ".b"; }},
    };
    for (const auto& badToken : cases) {
        // They wait among all others, whose places they fill; none of them is the game's.
        std::vector<std::unique_ptr<RawConnection>> clients;
        const std::string refusal = FillUp(HeadWith(badToken.token(), "/served/bad") + Sized(8), 191, clients);
        EXPECT_THAT(refusal, StartsWith("HTTP/1.1 503 ")) << badToken.name;
        // The game's request comes while the main thread takes none of them, which would free the places that a bad
        // token took: one that finds no place is refused at once.
        RawConnection player;
        player.Send(Head(true, "/served/player") + Sized(8));
        EXPECT_EQ(player.Everything(500ms), "") << badToken.name;
        EXPECT_EQ(StatusWhileSending(player, 5s, [] {}), "HTTP/1.1 200 OK") << badToken.name;
        clients.clear();
        PumpFor(100ms);
    }
}

/// The daemon's interface does not say where it keeps a request's head while the request is answered, and the check
/// for bytes that a header hides rests on it: the head is kept whole where it arrived, from where the method begins,
/// with each name where it came and each value read to where its line ends.
TEST(HttpDaemonTest, KeepsARequestsHeadWhereTheHeaderCheckReadsIt) {
    const std::string head = "POST /echo?a=b HTTP/1.1\r\nHost: 127.0.0.1\r\nX-A: b\r\nX-Empty:\r\nX-B:  c d \r\n\r\n";
    struct Field {
        std::ptrdiff_t name;
        std::ptrdiff_t valueEnd;
    };
    struct Seen {
        std::size_t headSize = 0;
        std::vector<Field> fields; ///< From where the method begins.
        std::atomic<bool> isDone = false;
    } seen;
    const auto answer = [](void* into, MHD_Connection* connection, const char*, const char* method, const char*,
                            const char*, std::size_t*, void**) {
        auto& seen = *static_cast<Seen*>(into);
        const auto* size = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
        if (!seen.isDone && size) {
            seen.headSize = size->header_size;
            std::pair<const char*, std::vector<Field>*> into{method, &seen.fields};
            MHD_get_connection_values_n(
                connection, MHD_HEADER_KIND,
                [](void* fields, MHD_ValueKind, const char* name, std::size_t, const char* value,
                    std::size_t valueSize) {
                    auto& [start, found] = *static_cast<std::pair<const char*, std::vector<Field>*>*>(fields);
                    found->push_back({name - start, value ? value + valueSize - start : -1});
                    return MHD_YES;
                },
                &into);
            seen.isDone = true;
        }
        MHD_Response* response = MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
        const MHD_Result queued = MHD_queue_response(connection, MHD_HTTP_OK, response);
        MHD_destroy_response(response);
        return queued;
    };
    sockaddr_in loopback{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    MHD_Daemon* daemon = MHD_start_daemon(MHD_USE_EPOLL | MHD_USE_INTERNAL_POLLING_THREAD, 0, nullptr, nullptr, answer,
        &seen, MHD_OPTION_SOCK_ADDR, &loopback, MHD_OPTION_STRICT_FOR_CLIENT, -1, MHD_OPTION_END);
    ASSERT_NE(daemon, nullptr);
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    loopback.sin_port = htons(MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port);
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&loopback), sizeof loopback), 0);
    ::send(client, head.data(), head.size(), MSG_NOSIGNAL);
    char status[16] = {};
    ::recv(client, status, sizeof status - 1, 0);
    ::close(client);
    MHD_stop_daemon(daemon);

    std::vector<Field> expected;
    for (std::size_t line = head.find("\r\n") + 2; head.compare(line, 2, "\r\n") != 0;
        line = head.find("\r\n", line) + 2)
        expected.push_back({static_cast<std::ptrdiff_t>(line), static_cast<std::ptrdiff_t>(head.find('\r', line))});
    const auto isKept = [&] {
        const auto isAt = [](const Field& a, const Field& b) { return a.name == b.name && a.valueEnd == b.valueEnd; };
        return seen.headSize == head.size() && std::ranges::equal(seen.fields, expected, isAt);
    };
    EXPECT_TRUE(seen.isDone);
    EXPECT_TRUE(isKept()) << "libmicrohttpd " << MHD_get_version()
                          << " keeps a request's head otherwise than the server's check of its headers reads it: "
                             "the check must be made anew for this version";
}

} // namespace
} // namespace Orvak::Sandbox
