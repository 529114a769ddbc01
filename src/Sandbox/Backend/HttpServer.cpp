#include "Sandbox/Backend/HttpServer.h"

#include "Base/Runtime.h"
#include "Base/Text.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <microhttpd.h>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <set>
#include <sys/mman.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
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
/// What the main thread spends on requests in a frame, so that however many come the game keeps its frame rate. A
/// request that takes longer is paid for by the frames after it.
constexpr auto SliceOfFrame = std::chrono::milliseconds(4);
/// Requests that wait for the main thread, 503 past it: many times what the game has in flight at once, and few
/// enough that the main thread works through them within a second, as each of the game's requests takes a fraction of
/// a millisecond.
constexpr std::size_t MostWaiting = 192;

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

/// A body as it arrives, in pages of its own, which hold only what its bytes have reached and go back to the system as
/// soon as it ends, whatever else the allocator keeps for reuse.
class Body final {
public:
    Body() = default;
    Body(Body&& other) noexcept : _bytes(std::exchange(other._bytes, nullptr)), _size(std::exchange(other._size, 0)) {}
    Body& operator=(Body&& other) noexcept {
        std::swap(_bytes, other._bytes);
        std::swap(_size, other._size);
        return *this;
    }
    ~Body() {
        if (_bytes) ::munmap(_bytes, MaxBodySize);
    }

    /// The memory that a body of that many bytes takes.
    static std::size_t Room(std::size_t size) {
        const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        return (size + page - 1) / page * page;
    }

    /// Within the limit. False if the system has no room.
    bool Append(const char* bytes, std::size_t size) {
        if (!_bytes) {
            void* pages = ::mmap(
                nullptr, MaxBodySize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (pages == MAP_FAILED) return false;
            _bytes = static_cast<char*>(pages);
        }
        std::memcpy(_bytes + _size, bytes, size);
        _size += size;
        return true;
    }

    [[nodiscard]] std::size_t Size() const { return _size; }
    [[nodiscard]] std::string_view Text() const { return {_bytes, _size}; }

private:
    char* _bytes = nullptr;
    std::size_t _size = 0;
};

/// One request on a connection.
struct Call {
    bool isStarted = false;
    /// The target has a NUL, which the daemon would take as its end.
    bool hasNul = false;
    Body body;
    std::size_t share = 0; ///< Of the budget for large bodies.
    int refusal = 0;
    std::shared_ptr<Exchange> exchange;
};

/// A request that waits for the main thread, with its share of the budget until the main thread has taken it.
struct Pending {
    Request request;
    Body body; ///< The request's text, until the main thread takes it.
    std::function<void(std::optional<Reply>)> respond;
    std::size_t share = 0;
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

/// HTTP asks that a request whose length could be read in more than one way be refused and its connection closed,
/// since whatever passes it on could read it otherwise. The daemon refuses a length that is no number; this is the
/// rest. Zero if the request is sound.
int FramingFault(MHD_Connection* connection, const Call& call) {
    struct Heads {
        std::set<std::string> lengths;
        std::vector<std::string> encodings;
        bool hasNul = false;
    } heads;
    MHD_get_connection_values_n(
        connection, MHD_HEADER_KIND,
        [](void* into, MHD_ValueKind, const char* name, std::size_t nameSize, const char* value,
            std::size_t valueSize) {
            auto& heads = *static_cast<Heads*>(into);
            const std::string_view text(value ? value : "", value ? valueSize : 0);
            const std::string_view nul("\0", 1);
            heads.hasNul = heads.hasNul || Text::Contains(text, nul) || Text::Contains({name, nameSize}, nul);
            const std::string key = Text::ToLower(std::string_view(name, nameSize));
            if (key == "content-length") heads.lengths.emplace(text);
            if (key == "transfer-encoding") heads.encodings.push_back(Text::ToLower(text));
            return MHD_YES;
        },
        &heads);
    if (call.hasNul || heads.hasNul || heads.lengths.size() > 1) return MHD_HTTP_BAD_REQUEST;
    if (heads.encodings.empty()) return 0;
    if (!heads.lengths.empty() || heads.encodings.size() > 1) return MHD_HTTP_BAD_REQUEST;
    // Bodies come whole or in chunks; no client of the game compresses them.
    return heads.encodings.front() == "chunked" ? 0 : MHD_HTTP_NOT_IMPLEMENTED;
}

/// All but the text, which the main thread takes from the body.
Request Convert(MHD_Connection* connection, const char* url, const char* method) {
    // A HEAD request is answered as a GET, and the server leaves out the body.
    Request request{.method = std::string_view(method) == "HEAD" ? "GET" : method, .path = url};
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
/// holds no more than its place among them, and a second thread cuts off the requests that come too slowly. Neither
/// answers: each request goes to the main thread, which spends a few milliseconds of each frame on them, so that
/// nothing else in the sandbox needs a lock and the main thread never waits for the server's threads.
struct HttpServer::Core : std::enable_shared_from_this<Core> {
    void Start() {
        sockaddr_in loopback{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // At -1 this version of the daemon refuses whitespace before a header's colon, which HTTP forbids, and is no
        // more lenient than by default in anything else.
        daemon = MHD_start_daemon(MHD_USE_EPOLL | MHD_USE_INTERNAL_POLLING_THREAD | MHD_ALLOW_SUSPEND_RESUME, 0,
            nullptr, nullptr, &Core::OnRequest, this, MHD_OPTION_SOCK_ADDR, &loopback, MHD_OPTION_CONNECTION_LIMIT,
            MaxConnections + SpareConnections, MHD_OPTION_CONNECTION_MEMORY_LIMIT, ConnectionMemory,
            MHD_OPTION_CONNECTION_TIMEOUT, IdleSeconds, MHD_OPTION_STRICT_FOR_CLIENT, -1, MHD_OPTION_URI_LOG_CALLBACK,
            &Core::OnTarget, this, MHD_OPTION_NOTIFY_CONNECTION, &Core::OnConnection, this, MHD_OPTION_NOTIFY_COMPLETED,
            &Core::OnCompleted, this, MHD_OPTION_END);
        if (!daemon) throw std::runtime_error("The sandbox could not open a loopback port.");
        address = fmt::format("http://127.0.0.1:{}", MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port);
        watch = std::thread([this] { Watch(); });
    }

    void Stop() {
        std::set<Exchange*> asleep;
        std::deque<Pending> small;
        std::deque<Pending> large;
        {
            const std::lock_guard lock(mutex);
            isClosing = true;
            asleep.swap(waiting);
            for (Exchange* exchange : asleep) exchange->isAnswered = true;
            small.swap(smallCalls);
            large.swap(largeCalls);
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

    /// The daemon decodes the target in place, where an escaped NUL would end it early, so the request is refused.
    static void* OnTarget(void*, const char* target, MHD_Connection*) {
        return new Call{.hasNul = Text::Contains(target, "%00")};
    }

    static void OnCompleted(void* self, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
        auto& core = *static_cast<Core*>(self);
        const std::unique_ptr<Call> call(static_cast<Call*>(*context));
        *context = nullptr;
        if (!call) return;
        core.Release(call->share);
        if (!call->exchange) return;
        const std::lock_guard lock(core.mutex);
        core.waiting.erase(call->exchange.get());
    }

    static Answer OnRequest(void* self, MHD_Connection* connection, const char* url, const char* method, const char*,
        const char* upload, std::size_t* uploadSize, void** context) {
        auto& core = *static_cast<Core*>(self);
        auto* call = static_cast<Call*>(*context);
        if (!call) *context = call = new Call;
        if (!std::exchange(call->isStarted, true)) {
            if (CountHeaders(connection) > MaxHeaders)
                return SendRefusal(connection, MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE, "Too many headers");
            if (const int fault = FramingFault(connection, *call)) {
                return SendRefusal(connection, fault,
                    fault == MHD_HTTP_NOT_IMPLEMENTED ? "Bodies come whole or in chunks" : "Malformed request");
            }
            if (AnnouncedLength(connection).value_or(0) > MaxBodySize)
                return SendRefusal(connection, MHD_HTTP_CONTENT_TOO_LARGE, "The body is too large");
            return MHD_YES;
        }
        if (*uploadSize > 0) {
            const std::size_t size = std::exchange(*uploadSize, 0);
            // A refused body is read to its end and dropped, within the connection's deadline, since closing with it
            // unread would reset the connection and could take the answer away.
            if (!call->refusal && size > MaxBodySize - call->body.Size()) call->refusal = MHD_HTTP_CONTENT_TOO_LARGE;
            // Counted as the bytes come, since a length that is announced takes nothing until they do.
            if (!call->refusal && !core.Budget(*call, Body::Room(call->body.Size() + size)))
                call->refusal = MHD_HTTP_SERVICE_UNAVAILABLE;
            if (!call->refusal && !call->body.Append(upload, size)) call->refusal = MHD_HTTP_SERVICE_UNAVAILABLE;
            if (call->refusal) {
                call->body = {};
                core.Release(std::exchange(call->share, 0));
            }
            return MHD_YES;
        }
        if (call->refusal == MHD_HTTP_CONTENT_TOO_LARGE)
            return SendRefusal(connection, call->refusal, "The body is too large");
        if (call->refusal) return SendRefusal(connection, call->refusal, "Too many large bodies at once");
        if (call->exchange) {
            std::optional<Reply> reply;
            {
                const std::lock_guard lock(core.mutex);
                reply = std::move(call->exchange->reply);
            }
            // No reply breaks the connection.
            return reply ? Send(connection, *reply) : MHD_NO;
        }
        return core.AskMainThread(connection, *call, Convert(connection, url, method));
    }

    /// Counts what a body that takes this much room has beyond a small one against the budget. False, with nothing
    /// counted, if the budget cannot take it.
    bool Budget(Call& call, std::size_t room) {
        const std::size_t share = room - std::min(room, SmallBody);
        const std::lock_guard lock(mutex);
        if (largeBodies - call.share + share > LargeBodies) return false;
        largeBodies = largeBodies - call.share + share;
        call.share = share;
        return true;
    }

    void Release(std::size_t share) {
        const std::lock_guard lock(mutex);
        largeBodies -= share;
    }

    /// Puts the connection to sleep until the main thread answers. The body keeps its share of the budget until the
    /// main thread has taken it.
    Answer AskMainThread(MHD_Connection* connection, Call& call, Request request) {
        const auto exchange = std::make_shared<Exchange>(Exchange{.connection = connection});
        Pending pending{.request = std::move(request),
            .body = std::move(call.body),
            .respond =
                [core = shared_from_this(), exchange](std::optional<Reply> reply) {
                    {
                        const std::lock_guard lock(core->mutex);
                        if (exchange->isAnswered) return;
                        exchange->isAnswered = true;
                        exchange->reply = std::move(reply);
                        core->waiting.erase(exchange.get());
                    }
                    MHD_resume_connection(exchange->connection);
                },
            .share = std::exchange(call.share, 0)};
        std::unique_lock lock(mutex);
        if (isClosing || smallCalls.size() + largeCalls.size() >= MostWaiting) {
            largeBodies -= pending.share;
            lock.unlock();
            if (isClosing) return MHD_NO;
            return SendRefusal(connection, MHD_HTTP_SERVICE_UNAVAILABLE, "Too many requests at once");
        }
        call.exchange = exchange;
        const auto link = std::ranges::find(links, connection, &Link::connection);
        if (link != links.end()) link->isReading = false;
        waiting.insert(exchange.get());
        MHD_suspend_connection(connection);
        (pending.share > 0 ? largeCalls : smallCalls).push_back(std::move(pending));
        if (!std::exchange(isServing, true)) runtime.PostForIo([core = shared_from_this()] { core->Serve(); });
        return MHD_YES;
    }

    /// Answers requests for a slice of this frame and leaves the rest to the next. A request that outlasts the slice
    /// takes its time from the frames after it, even if nothing waits meanwhile. The game's own requests are small
    /// and go first, so that large bodies from elsewhere hold them up by no more than the one being answered.
    void Serve() {
        credit = std::min(credit + SliceOfFrame, SteadyClock::duration(SliceOfFrame));
        while (credit > SteadyClock::duration::zero()) {
            std::optional<Pending> next;
            {
                const std::lock_guard lock(mutex);
                auto& calls = smallCalls.empty() ? largeCalls : smallCalls;
                if (isClosing || calls.empty()) break;
                next = std::move(calls.front());
                calls.pop_front();
            }
            const auto start = SteadyClock::now();
            next->request.text = next->body.Text();
            next->body = {};
            Guarded([&] { handler(std::move(next->request), next->respond); });
            credit -= SteadyClock::now() - start;
            Release(next->share);
        }
        {
            const std::lock_guard lock(mutex);
            const bool isIdle = smallCalls.empty() && largeCalls.empty() && credit > SteadyClock::duration::zero();
            isServing = !isClosing && !isIdle;
            if (!isServing) return;
        }
        runtime.PostForIo([core = shared_from_this()] { core->Serve(); });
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
    std::size_t largeBodies = 0;
    /// Asleep until the main thread answers.
    std::set<Exchange*> waiting;
    /// Those that wait for the main thread, by whether their bodies take a share of the budget.
    std::deque<Pending> smallCalls;
    std::deque<Pending> largeCalls;
    bool isServing = false;
    /// Of the main thread only.
    SteadyClock::duration credit{};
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
