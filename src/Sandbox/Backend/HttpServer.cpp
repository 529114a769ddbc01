#include "Sandbox/Backend/HttpServer.h"

#include "Base/Runtime.h"
#include "Base/Text.h"

#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <httplib.h>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Orvak::Sandbox {
namespace {

constexpr const char* Host = "127.0.0.1";
constexpr std::size_t MaxBodySize = 1 << 20;
/// A request must have arrived whole by then, however slowly it trickles in, so that a few clients that send a byte at
/// a time cannot take all of the server's threads from the game. The game's own requests take a millisecond.
constexpr auto TimeToSendRequest = std::chrono::seconds(5);
constexpr auto TimeToTakeReply = std::chrono::seconds(5);

using SteadyClock = std::chrono::steady_clock;

/// A connection whose reading ends at a deadline rather than after each pause.
class TimedStream final : public httplib::Stream {
public:
    TimedStream(int socket, SteadyClock::time_point deadline) : _socket(socket), _deadline(deadline) {}

    [[nodiscard]] bool is_readable() const override {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - SteadyClock::now());
        return left.count() > 0 && Await(POLLIN, left);
    }

    [[nodiscard]] bool is_writable() const override { return Await(POLLOUT, TimeToTakeReply); }

    ssize_t read(char* data, std::size_t size) override {
        if (_start == _end) {
            if (!is_readable()) return -1;
            const ssize_t received = ::recv(_socket, _buffer.data(), _buffer.size(), 0);
            if (received <= 0) return received;
            _start = 0;
            _end = static_cast<std::size_t>(received);
        }
        const std::size_t count = std::min(size, _end - _start);
        std::memcpy(data, _buffer.data() + _start, count);
        _start += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, std::size_t size) override {
        return is_writable() ? ::send(_socket, data, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }
    [[nodiscard]] socket_t socket() const override { return _socket; }

private:
    [[nodiscard]] bool Await(short events, std::chrono::milliseconds time) const {
        pollfd entry{.fd = _socket, .events = events, .revents = 0};
        return ::poll(&entry, 1, static_cast<int>(time.count())) > 0;
    }

    void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (name(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            !inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()))
            return;
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    int _socket;
    SteadyClock::time_point _deadline;
    std::array<char, 4096> _buffer{};
    std::size_t _start = 0;
    std::size_t _end = 0;
};

/// Answers one request on each connection, which must arrive in time.
class TimedServer final : public httplib::Server {
private:
    bool process_and_close_socket(socket_t socket) override {
        TimedStream stream(socket, SteadyClock::now() + TimeToSendRequest);
        bool isClosed = false;
        const bool isAnswered = process_request(stream, true, isClosed, nullptr);
        // What the client still sends of a refused body is read and dropped until the deadline, since closing with
        // it unread would reset the connection and could take the answer away before the client reads it.
        ::shutdown(socket, SHUT_WR);
        std::array<char, 4096> rest{};
        while (stream.read(rest.data(), rest.size()) > 0) {
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return isAnswered;
    }
};

/// Reads a body of any framing (a length, chunks or until the end) and stops at the limit. Null if it is over the
/// limit or cannot be read, with the status set.
std::optional<std::string> ReadBody(const httplib::ContentReader& read, httplib::Response& response) {
    std::string body;
    bool isTooLarge = false;
    const bool isRead = read([&](const char* data, std::size_t size) {
        isTooLarge = size > MaxBodySize - body.size();
        if (!isTooLarge) body.append(data, size);
        return !isTooLarge;
    });
    if (isRead) return body;
    // The reader sets 413 itself when a length over the limit is announced.
    if (isTooLarge) response.status = 413;
    if (response.status < 400) response.status = 400;
    return std::nullopt;
}

Request Convert(const httplib::Request& incoming, std::string body) {
    Request request{.method = incoming.method, .path = incoming.path, .text = std::move(body)};
    request.parameters.insert(incoming.params.begin(), incoming.params.end());
    for (const auto& [name, value] : incoming.headers) request.headers.emplace(Text::ToLower(name), value);
    return request;
}

/// Announces a body and hangs up instead of sending it, which a client sees as a transport failure.
void BreakConnection(httplib::Response& response) {
    response.set_content_provider(1, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

} // namespace

struct HttpServer::Core : std::enable_shared_from_this<Core> {
    struct Exchange {
        bool isAnswered = false;
        std::optional<Reply> reply;
    };

    /// Runs on a server thread.
    std::optional<Reply> AskMainThread(Request request) {
        const auto exchange = std::make_shared<Exchange>();
        const Respond respond = [core = shared_from_this(), exchange](std::optional<Reply> reply) {
            const std::lock_guard lock(core->mutex);
            *exchange = {true, std::move(reply)};
            core->changed.notify_all();
        };
        std::unique_lock lock(mutex);
        if (isClosing) return std::nullopt;
        runtime.Post([core = shared_from_this(), request = std::move(request), respond] {
            if (!core->isClosing) core->handler(request, respond);
        });
        changed.wait(lock, [&] { return exchange->isAnswered || isClosing; });
        return exchange->reply;
    }

    Runtime& runtime = Runtime::Current();
    Handler handler;
    std::string address;
    TimedServer server;
    std::thread acceptor;
    std::atomic<bool> hasStopped = false;
    std::mutex mutex;
    std::condition_variable changed;
    bool isClosing = false;
};

HttpServer::HttpServer(Handler handler) : _core(std::make_shared<Core>()) {
    _core->handler = std::move(handler);
    const auto answer = [core = _core.get()](
                            const httplib::Request& request, std::string body, httplib::Response& response) {
        const auto reply = core->AskMainThread(Convert(request, std::move(body)));
        if (!reply) return BreakConnection(response);
        response.status = reply->status;
        response.set_content(reply->text, reply->contentType.c_str());
    };
    const auto serve = [answer](const httplib::Request& request, httplib::Response& response) {
        answer(request, "", response);
    };
    const auto serveWithBody = [answer](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& read) {
        if (auto body = ReadBody(read, response)) answer(request, std::move(*body), response);
    };
    httplib::Server& server = _core->server;
    server.Get(".*", serve).Post(".*", serveWithBody).Put(".*", serveWithBody).Delete(".*", serveWithBody);
    // An idle connection would keep its thread, and the end of the run waiting, for seconds.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(MaxBodySize);

    const int port = server.bind_to_any_port(Host);
    if (port < 0) throw std::runtime_error("The sandbox could not open a loopback port.");
    _core->address = fmt::format("http://{}:{}", Host, port);
    _core->acceptor = std::thread([core = _core.get()] {
        core->server.listen_after_bind();
        core->hasStopped = true;
    });
}

HttpServer::~HttpServer() {
    {
        const std::lock_guard lock(_core->mutex);
        _core->isClosing = true;
        _core->changed.notify_all();
    }
    // A server that has not begun to listen would ignore the stop.
    while (!_core->server.is_running() && !_core->hasStopped) std::this_thread::yield();
    _core->server.stop();
    _core->acceptor.join();
}

const std::string& HttpServer::Address() const {
    return _core->address;
}

} // namespace Orvak::Sandbox
