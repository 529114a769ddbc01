#include "Base/Url.h"
#include "support/SandboxFixture.h"

#include <arpa/inet.h>
#include <atomic>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Orvak::Sandbox {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// A client that writes whatever bytes it likes, as an attacker on the same machine could.
class RawConnection final {
public:
    RawConnection() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Cannot reach the sandbox");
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

    void EndSending() { ::shutdown(_socket, SHUT_WR); }
    void HangUp() { ::shutdown(_socket, SHUT_RDWR); }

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
    }

    enum class Framing { Length, Chunks, Closing };

    /// Sends the body in that framing, and answers the status line.
    std::string Exchange(Framing framing, const std::string& body) {
        RawConnection connection;
        std::string status;
        std::atomic<bool> isAnswered = false;
        std::thread reader([&] {
            status = connection.StatusLine();
            isAnswered = true;
        });
        const std::string headers = framing == Framing::Length   ? fmt::format("Content-Length: {}\r\n", body.size())
                                    : framing == Framing::Chunks ? "Transfer-Encoding: chunked\r\n"
                                                                 : "Connection: close\r\n";
        bool isSent = connection.Send("POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n");
        for (std::size_t at = 0; isSent && at < body.size(); at += 64 * 1024) {
            const std::string piece = body.substr(at, 64 * 1024);
            const bool isChunk = framing == Framing::Chunks;
            isSent = connection.Send(isChunk ? fmt::format("{:x}\r\n{}\r\n", piece.size(), piece) : piece);
        }
        if (isSent && framing == Framing::Chunks) connection.Send("0\r\n\r\n");
        if (framing == Framing::Closing) connection.EndSending();
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!isAnswered && std::chrono::steady_clock::now() < deadline) {
            Pump();
            std::this_thread::sleep_for(1ms);
        }
        connection.HangUp();
        reader.join();
        return status.empty() ? "no answer" : status;
    }

    /// A JSON object of that many bytes.
    static std::string Json(std::size_t size) { return R"({"a":")" + std::string(size - 8, 'x') + R"("})"; }

    std::vector<std::size_t> received;
};

TEST_F(HttpServerTest, ABodyOverTheLimitIsRefusedHoweverItIsFramed) {
    for (const Framing framing : {Framing::Length, Framing::Chunks, Framing::Closing}) {
        const auto name = static_cast<int>(framing);
        EXPECT_EQ(Exchange(framing, Json(Limit)), "HTTP/1.1 200 OK") << name;
        EXPECT_EQ(Exchange(framing, Json(Limit + 1)), "HTTP/1.1 413 Payload Too Large") << name;
    }
    EXPECT_THAT(received, ElementsAre(Limit, Limit, Limit));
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

} // namespace
} // namespace Orvak::Sandbox
