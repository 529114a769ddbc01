#include "Sandbox/Backend/HttpServer.h"

#include "Base/Runtime.h"
#include "Base/Text.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <microhttpd.h>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace Orvak::Sandbox {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t MaxBodySize = 1 << 20;
/// A body may take this much on its own; what bodies take beyond it comes out of one budget for all connections, so
/// that many large bodies sent at once hold no more than this. The game's bodies take a few kilobytes.
constexpr std::size_t SmallBody = 64 * 1024;
constexpr std::size_t LargeBodies = 16 << 20;
/// What a connection may hold of its request line and headers together, which get 414 or 431 past it, so that however
/// a client floods them they take no more than this.
constexpr std::size_t ConnectionMemory = 32 * 1024;
/// Many times what any client sends.
constexpr std::size_t MaxHeaders = 100;
/// Far below the usual limit of 1,024 descriptors, which the game needs for its own files. When a connection comes
/// beyond it, the one that has waited longest for its request makes room, so that clients that hold connections open
/// cannot keep the game's own requests out.
constexpr unsigned MaxConnections = 256;
/// Connections that came in together before those that make room for them have closed.
constexpr unsigned SpareConnections = 64;
/// A request must have arrived whole by then from when its connection was taken, however slowly it trickles in. The
/// game's own requests take a millisecond.
constexpr auto TimeToSendRequest = std::chrono::seconds(5);
/// A reply that the client does not take in.
constexpr unsigned IdleSeconds = 5;

using Answer = MHD_Result;

/// One client's connection, while it sends its request.
struct Link {
    MHD_Connection* connection;
    MHD_socket socket;
    SteadyClock::time_point deadline;
    bool isReading = true;
};

/// What the main thread answers to a request.
struct Exchange {
    MHD_Connection* connection;
    bool isAnswered = false;
    std::optional<Reply> reply;
};

/// One request on a connection.
struct Call {
    std::string body;
    std::size_t share = 0; ///< Of the budget for large bodies.
    int refusal = 0;
    std::shared_ptr<Exchange> exchange;
};

bool Accepts(MHD_Connection* connection, std::string_view encoding) {
    const char* accepted = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_ACCEPT_ENCODING);
    return accepted && Text::Contains(Text::ToLower(accepted), encoding);
}

bool IsCompressible(std::string_view contentType) {
    return contentType.starts_with("text/") || contentType.starts_with("application/json") ||
           contentType.starts_with("image/svg+xml");
}

std::optional<std::string> Gzip(std::string_view text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const bool isDone = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return isDone ? std::optional(std::move(packed)) : std::nullopt;
}

/// Each connection carries one request, as the clients expect nothing more of it.
Answer Send(MHD_Connection* connection, const Reply& reply) {
    const bool isPacked = IsCompressible(reply.contentType) && Accepts(connection, "gzip");
    const auto packed = isPacked ? Gzip(reply.text) : std::nullopt;
    const std::string& text = packed ? *packed : reply.text;
    MHD_Response* response =
        MHD_create_response_from_buffer(text.size(), const_cast<char*>(text.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    if (packed) MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_ENCODING, "gzip");
    const Answer answer = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    MHD_destroy_response(response);
    return answer;
}

Answer SendRefusal(MHD_Connection* connection, int status, const std::string& message) {
    return Send(connection, Reply::Envelope(status, status, message));
}

std::optional<std::uint64_t> AnnouncedLength(MHD_Connection* connection) {
    const char* text = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    std::uint64_t length = 0;
    if (!text || std::from_chars(text, text + std::strlen(text), length).ec != std::errc()) return std::nullopt;
    return length;
}

Request Convert(MHD_Connection* connection, const char* url, const char* method, std::string body) {
    // A HEAD request is answered as a GET, and the server leaves out the body.
    Request request{
        .method = std::string_view(method) == "HEAD" ? "GET" : method, .path = url, .text = std::move(body)};
    MHD_get_connection_values(
        connection, MHD_GET_ARGUMENT_KIND,
        [](void* into, MHD_ValueKind, const char* name, const char* value) {
            static_cast<Request*>(into)->parameters.emplace(name, value ? value : "");
            return MHD_YES;
        },
        &request);
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* into, MHD_ValueKind, const char* name, const char* value) {
            static_cast<Request*>(into)->headers.emplace(Text::ToLower(name), value ? value : "");
            return MHD_YES;
        },
        &request);
    return request;
}

std::size_t CountHeaders(MHD_Connection* connection) {
    return static_cast<std::size_t>(
        std::max(0, MHD_get_connection_values(connection, MHD_HEADER_KIND, nullptr, nullptr)));
}

} // namespace

/// All connections are served on one thread that waits on them all at once, so that a client that is slow or idle
/// holds no more than its place among them. That thread only passes each request to the main thread, so nothing else
/// in the sandbox needs a lock.
struct HttpServer::Core : std::enable_shared_from_this<Core> {
    void Start() {
        sockaddr_in loopback{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        daemon = MHD_start_daemon(MHD_USE_EPOLL | MHD_USE_INTERNAL_POLLING_THREAD | MHD_ALLOW_SUSPEND_RESUME, 0,
            nullptr, nullptr, &Core::OnRequest, this, MHD_OPTION_SOCK_ADDR, &loopback, MHD_OPTION_CONNECTION_LIMIT,
            MaxConnections + SpareConnections, MHD_OPTION_CONNECTION_MEMORY_LIMIT, ConnectionMemory,
            MHD_OPTION_CONNECTION_TIMEOUT, IdleSeconds, MHD_OPTION_NOTIFY_CONNECTION, &Core::OnConnection, this,
            MHD_OPTION_NOTIFY_COMPLETED, &Core::OnCompleted, this, MHD_OPTION_END);
        if (!daemon) throw std::runtime_error("The sandbox could not open a loopback port.");
        address = fmt::format("http://127.0.0.1:{}", MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port);
        watch = std::thread([this] { Watch(); });
    }

    void Stop() {
        std::set<Exchange*> asleep;
        {
            const std::lock_guard lock(mutex);
            isClosing = true;
            asleep.swap(waiting);
            for (Exchange* exchange : asleep) exchange->isAnswered = true;
            changed.notify_all();
        }
        watch.join();
        // The daemon must find none asleep when it stops; those that the main thread has not answered end with
        // their connections.
        for (Exchange* exchange : asleep) MHD_resume_connection(exchange->connection);
        MHD_stop_daemon(daemon);
    }

    /// Cuts the connections whose requests are late.
    void Watch() {
        std::unique_lock lock(mutex);
        while (!isClosing) {
            auto next = SteadyClock::now() + std::chrono::seconds(1);
            for (const Link& link : links) {
                if (link.isReading) next = std::min(next, link.deadline);
            }
            changed.wait_until(lock, next);
            const auto now = SteadyClock::now();
            for (Link& link : links) {
                if (link.isReading && link.deadline <= now) Cut(link);
            }
        }
    }

    /// The daemon sees the end of the connection and closes it. Its socket is still open: the daemon tells of a
    /// connection's end before it closes the socket.
    static void Cut(Link& link) {
        link.isReading = false;
        ::shutdown(link.socket, SHUT_RDWR);
    }

    static void OnConnection(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
        auto& core = *static_cast<Core*>(self);
        const std::lock_guard lock(core.mutex);
        if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
            std::erase_if(core.links, [&](const Link& link) { return link.connection == connection; });
            return;
        }
        const MHD_socket socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
        // The game's requests are small, and each waits for its answer.
        const int yes = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        core.links.push_back({connection, socket, SteadyClock::now() + TimeToSendRequest});
        core.changed.notify_all();
        if (std::ranges::count_if(core.links, &Link::isReading) <= MaxConnections) return;
        const auto oldest = std::ranges::find_if(core.links, &Link::isReading);
        if (oldest != core.links.end()) Cut(*oldest);
    }

    static void OnCompleted(void* self, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
        auto& core = *static_cast<Core*>(self);
        const std::unique_ptr<Call> call(static_cast<Call*>(*context));
        *context = nullptr;
        if (call) core.Release(*call);
        if (!call || !call->exchange) return;
        const std::lock_guard lock(core.mutex);
        core.waiting.erase(call->exchange.get());
    }

    static Answer OnRequest(void* self, MHD_Connection* connection, const char* url, const char* method, const char*,
        const char* upload, std::size_t* uploadSize, void** context) {
        auto& core = *static_cast<Core*>(self);
        auto* call = static_cast<Call*>(*context);
        if (!call) {
            *context = call = new Call;
            if (CountHeaders(connection) > MaxHeaders)
                return SendRefusal(connection, MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE, "Too many headers");
            const auto length = AnnouncedLength(connection);
            if (length.value_or(0) > MaxBodySize)
                return SendRefusal(connection, MHD_HTTP_CONTENT_TOO_LARGE, "The body is too large");
            // A body of a known length takes its room at once, which is counted before the body comes.
            if (!core.Budget(*call, length.value_or(0)))
                return SendRefusal(connection, MHD_HTTP_SERVICE_UNAVAILABLE, "Too many large bodies at once");
            call->body.reserve(length.value_or(0));
            return MHD_YES;
        }
        if (*uploadSize > 0) {
            // A refused body is read to its end and dropped, within the connection's deadline, since closing with it
            // unread would reset the connection and could take the answer away.
            if (!call->refusal && *uploadSize > MaxBodySize - call->body.size())
                call->refusal = MHD_HTTP_CONTENT_TOO_LARGE;
            if (!call->refusal) {
                call->body.append(upload, *uploadSize);
                if (!core.Budget(*call, call->body.capacity())) call->refusal = MHD_HTTP_SERVICE_UNAVAILABLE;
            }
            if (call->refusal) {
                call->body = {};
                core.Release(*call);
            }
            *uploadSize = 0;
            return MHD_YES;
        }
        if (call->refusal == MHD_HTTP_CONTENT_TOO_LARGE)
            return SendRefusal(connection, call->refusal, "The body is too large");
        if (call->refusal) return SendRefusal(connection, call->refusal, "Too many large bodies at once");
        if (call->exchange) {
            const std::lock_guard lock(core.mutex);
            // No reply breaks the connection.
            return call->exchange->reply ? Send(connection, *call->exchange->reply) : MHD_NO;
        }
        core.Release(*call);
        return core.AskMainThread(connection, *call, Convert(connection, url, method, std::move(call->body)));
    }

    /// Counts what a body that takes this much room has beyond a small one against the budget. False, with nothing
    /// counted, if the budget cannot take it.
    bool Budget(Call& call, std::size_t room) {
        const std::size_t share = room - std::min(room, SmallBody);
        if (largeBodies - call.share + share > LargeBodies) return false;
        largeBodies = largeBodies - call.share + share;
        call.share = share;
        return true;
    }

    void Release(Call& call) {
        largeBodies -= call.share;
        call.share = 0;
    }

    /// Puts the connection to sleep until the main thread answers.
    Answer AskMainThread(MHD_Connection* connection, Call& call, Request request) {
        const auto exchange = std::make_shared<Exchange>(Exchange{.connection = connection});
        call.exchange = exchange;
        const Respond respond = [core = shared_from_this(), exchange](std::optional<Reply> reply) {
            {
                const std::lock_guard lock(core->mutex);
                if (exchange->isAnswered) return;
                exchange->isAnswered = true;
                exchange->reply = std::move(reply);
                core->waiting.erase(exchange.get());
            }
            MHD_resume_connection(exchange->connection);
        };
        const std::lock_guard lock(mutex);
        if (isClosing) return MHD_NO;
        const auto link = std::ranges::find(links, connection, &Link::connection);
        if (link != links.end()) link->isReading = false;
        waiting.insert(exchange.get());
        MHD_suspend_connection(connection);
        runtime.Post([core = shared_from_this(), request = std::move(request), respond]() mutable {
            if (!core->isClosing) core->handler(std::move(request), respond);
        });
        return MHD_YES;
    }

    Runtime& runtime = Runtime::Current();
    Handler handler;
    std::string address;
    MHD_Daemon* daemon = nullptr;
    std::thread watch;
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<bool> isClosing = false;
    std::vector<Link> links;
    /// Of the daemon's thread only.
    std::size_t largeBodies = 0;
    /// Asleep until the main thread answers.
    std::set<Exchange*> waiting;
};

HttpServer::HttpServer(Handler handler) : _core(std::make_shared<Core>()) {
    _core->handler = std::move(handler);
    _core->Start();
}

HttpServer::~HttpServer() {
    _core->Stop();
}

const std::string& HttpServer::Address() const {
    return _core->address;
}

} // namespace Orvak::Sandbox
