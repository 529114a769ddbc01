#include "Sandbox/Backend/HttpServer.h"

#include "Base/Runtime.h"
#include "Base/Text.h"
#include "Sandbox/Backend/Body.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <deque>
#include <microhttpd.h>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <set>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>
#include <zlib.h>

namespace Orvak::Sandbox {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t MaxBodySize = Body::Longest;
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
/// Places of their own for the requests that only the game can send, which no flood from elsewhere can take.
constexpr std::size_t MostVouchedFor = 64;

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
    MHD_socket socket;
    /// Names it to the watch on hang-ups, where a socket's number may already be another connection's.
    std::uint64_t id;
    bool isAnswered = false;
    std::optional<Reply> reply;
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

/// Each connection carries one request, as the clients expect nothing more of it. A refusal for being busy says when
/// to ask again.
Answer Send(MHD_Connection* connection, const Reply& reply, bool isBusy = false) {
    const bool isPacked = IsCompressible(reply.contentType) && Accepts(connection, "gzip");
    const auto packed = isPacked ? Gzip(reply.text) : std::nullopt;
    const std::string& text = packed ? *packed : reply.text;
    MHD_Response* response =
        MHD_create_response_from_buffer(text.size(), const_cast<char*>(text.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    if (packed) MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_ENCODING, "gzip");
    if (isBusy) MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER, "1");
    const Answer answer = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    MHD_destroy_response(response);
    return answer;
}

Answer SendRefusal(MHD_Connection* connection, int status, const std::string& message) {
    return Send(connection, Reply::Envelope(status, status, message), status == MHD_HTTP_SERVICE_UNAVAILABLE);
}

std::optional<std::uint64_t> AnnouncedLength(MHD_Connection* connection) {
    const char* text = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    std::uint64_t length = 0;
    if (!text || std::from_chars(text, text + std::strlen(text), length).ec != std::errc()) return std::nullopt;
    return length;
}

/// Where the daemon keeps one header's name, and where what it reads as the value ends.
struct HeaderLine {
    const char* name;
    const char* valueEnd;
};

/// The daemon leaves the head where it arrived, with each line's CR and LF made NULs, and reads every value up to its
/// first NUL, so a NUL inside a value hides the rest of its line from every reader here. Each value must therefore end
/// where its line does: two bytes before the next name, and the last four bytes before the head ends, its own line's
/// and the empty line's. A line that ends in a bare LF or folds onto the next one fails this too, and no client sends
/// either.
bool HidesBytes(const std::vector<HeaderLine>& lines, const char* headEnd) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const char* next = i + 1 < lines.size() ? lines[i + 1].name : headEnd - 2;
        if (lines[i].valueEnd + 2 != next) return true;
    }
    return false;
}

/// HTTP asks that a request whose length could be read in more than one way be refused and its connection closed,
/// since whatever passes it on could read it otherwise. The daemon refuses a length that is no number; this is the
/// rest, and a NUL or a bare CR in a header, which this server would read otherwise than another: the daemon keeps a
/// CR that no LF follows in the value, where another reader ends the line or sees a space. `head` is where the daemon
/// keeps the request's head, which begins with its method. Zero if the request is sound.
int FramingFault(MHD_Connection* connection, const Call& call, const char* head) {
    struct Heads {
        std::set<std::string> lengths;
        std::vector<std::string> encodings;
        std::vector<HeaderLine> lines;
        bool hasCr = false;
    } heads;
    MHD_get_connection_values_n(
        connection, MHD_HEADER_KIND,
        [](void* into, MHD_ValueKind, const char* name, std::size_t nameSize, const char* value,
            std::size_t valueSize) {
            auto& heads = *static_cast<Heads*>(into);
            const std::string_view text(value ? value : "", value ? valueSize : 0);
            heads.lines.push_back({name, text.data() + text.size()});
            const std::string key = Text::ToLower(std::string_view(name, nameSize));
            heads.hasCr = heads.hasCr || Text::Contains(key, "\r") || Text::Contains(text, "\r");
            if (key == "content-length") heads.lengths.emplace(text);
            if (key == "transfer-encoding") heads.encodings.push_back(Text::ToLower(text));
            return MHD_YES;
        },
        &heads);
    const auto* size = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    const bool isCut = !size || HidesBytes(heads.lines, head + size->header_size);
    if (call.hasNul || isCut || heads.hasCr || heads.lengths.size() > 1) return MHD_HTTP_BAD_REQUEST;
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
        hangUps = ::epoll_create1(EPOLL_CLOEXEC);
        wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        epoll_event wakeEvent{.events = EPOLLIN, .data = {.u64 = WakeId}};
        if (hangUps < 0 || wake < 0 || ::epoll_ctl(hangUps, EPOLL_CTL_ADD, wake, &wakeEvent) != 0)
            throw std::runtime_error("The sandbox could not watch its connections.");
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
        Queues dropped;
        {
            const std::lock_guard lock(mutex);
            isClosing = true;
            asleep.swap(waiting);
            for (Exchange* exchange : asleep) exchange->isAnswered = true;
            std::swap(dropped, queues);
            Wake();
        }
        watch.join();
        // The daemon must find none asleep when it stops; those that the main thread has not answered end with
        // their connections.
        for (Exchange* exchange : asleep) MHD_resume_connection(exchange->connection);
        MHD_stop_daemon(daemon);
        ::close(wake);
        ::close(hangUps);
    }

    /// Cuts the connections whose requests are late, and drops the requests whose clients have hung up.
    void Watch() {
        std::unique_lock lock(mutex);
        while (!isClosing) {
            auto next = SteadyClock::now() + std::chrono::seconds(1);
            for (const Link& link : links) {
                if (link.isReading) next = std::min(next, link.deadline);
            }
            lock.unlock();
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - SteadyClock::now());
            std::array<epoll_event, 64> events{};
            const int count = ::epoll_wait(hangUps, events.data(), static_cast<int>(events.size()),
                static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0)));
            std::uint64_t woken = 0;
            if (::read(wake, &woken, sizeof woken) < 0) woken = 0; // Only empties it.
            lock.lock();
            std::vector<MHD_Connection*> gone;
            for (int i = 0; i < count && !isClosing; ++i) {
                if (events[i].data.u64 == WakeId) continue;
                if (MHD_Connection* connection = Drop(events[i].data.u64)) gone.push_back(connection);
            }
            const auto now = SteadyClock::now();
            for (Link& link : links) {
                if (link.isReading && link.deadline <= now) Cut(link);
            }
            if (gone.empty()) continue;
            // As for an answer: the daemon finds no reply, and closes the connection.
            lock.unlock();
            for (MHD_Connection* connection : gone) MHD_resume_connection(connection);
            lock.lock();
        }
    }

    /// Takes the request out of the queues if the main thread has not taken it yet, which then never hears of it. The
    /// connection to wake, or none.
    MHD_Connection* Drop(std::uint64_t id) {
        for (std::deque<Pending>* calls : queues.InOrder()) {
            const auto found =
                std::ranges::find(*calls, id, [](const Pending& pending) { return pending.exchange->id; });
            if (found == calls->end()) continue;
            const std::shared_ptr<Exchange> exchange = found->exchange;
            ::epoll_ctl(hangUps, EPOLL_CTL_DEL, exchange->socket, nullptr);
            largeBodies -= found->share;
            calls->erase(found);
            exchange->isAnswered = true;
            waiting.erase(exchange.get());
            return exchange->connection;
        }
        return nullptr;
    }

    /// Rouses the watch to look again at the deadlines, or to end. Under the lock.
    void Wake() const {
        const std::uint64_t one = 1;
        if (::write(wake, &one, sizeof one) < 0) return; // Already roused.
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
        core.Wake();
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
            if (const int fault = FramingFault(connection, *call, method)) {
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
        Request request = Convert(connection, url, method);
        const bool isVouchedFor = core.vouch(request);
        return core.AskMainThread(connection, *call, std::move(request), isVouchedFor);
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

    /// Puts the connection to sleep until the main thread answers, or until its client hangs up. The body keeps its
    /// share of the budget until the main thread has taken it.
    Answer AskMainThread(MHD_Connection* connection, Call& call, Request request, bool isVouchedFor) {
        const MHD_socket socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
        const auto exchange =
            std::make_shared<Exchange>(Exchange{.connection = connection, .socket = socket, .id = ++lastExchange});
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
            .share = std::exchange(call.share, 0),
            .exchange = exchange};
        std::unique_lock lock(mutex);
        const bool isFull = isVouchedFor ? queues.VouchedFor() >= MostVouchedFor
                                         : queues.small.size() + queues.large.size() >= MostWaiting;
        if (isClosing || isFull) {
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
        // A client that has gone takes its place no longer: the daemon, which does not read a sleeping connection,
        // would not see it go.
        epoll_event hangUp{.events = EPOLLRDHUP, .data = {.u64 = exchange->id}};
        ::epoll_ctl(hangUps, EPOLL_CTL_ADD, socket, &hangUp);
        queues.For(isVouchedFor, pending.share > 0).push_back(std::move(pending));
        if (!std::exchange(isServing, true)) runtime.PostForIo([core = shared_from_this()] { core->Serve(); });
        return MHD_YES;
    }

    /// Answers requests for a slice of this frame and leaves the rest to the next. A request that outlasts the slice
    /// takes its time from the frames after it, even if nothing waits meanwhile. The game's own requests go first,
    /// and then small ones, so that floods and large bodies from elsewhere hold them up by no more than the one being
    /// answered; among the game's own too, small ones go before large ones. Once taken, a request runs to its end,
    /// whether or not its client is still there.
    void Serve() {
        credit = std::min(credit + SliceOfFrame, SteadyClock::duration(SliceOfFrame));
        while (credit > SteadyClock::duration::zero()) {
            std::optional<Pending> next;
            {
                const std::lock_guard lock(mutex);
                std::deque<Pending>& calls = queues.Next();
                if (isClosing || calls.empty()) break;
                next = std::move(calls.front());
                calls.pop_front();
                ::epoll_ctl(hangUps, EPOLL_CTL_DEL, next->exchange->socket, nullptr);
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
            const bool isIdle = queues.Next().empty() && credit > SteadyClock::duration::zero();
            isServing = !isClosing && !isIdle;
            if (!isServing) return;
        }
        runtime.PostForIo([core = shared_from_this()] { core->Serve(); });
    }

    /// Those that wait for the main thread, the game's own and others, each by whether their bodies take a share of
    /// the budget.
    struct Queues {
        std::deque<Pending> vouchedForSmall;
        std::deque<Pending> vouchedForLarge;
        std::deque<Pending> small;
        std::deque<Pending> large;

        /// In the order in which they are served.
        std::array<std::deque<Pending>*, 4> InOrder() { return {&vouchedForSmall, &vouchedForLarge, &small, &large}; }

        [[nodiscard]] std::size_t VouchedFor() const { return vouchedForSmall.size() + vouchedForLarge.size(); }

        std::deque<Pending>& For(bool isVouchedFor, bool isLarge) {
            if (isVouchedFor) return isLarge ? vouchedForLarge : vouchedForSmall;
            return isLarge ? large : small;
        }

        /// The first that is not empty, or the last.
        std::deque<Pending>& Next() {
            const auto order = InOrder();
            return **std::ranges::find_if(order.begin(), order.end() - 1, [](auto* calls) { return !calls->empty(); });
        }
    };

    /// What the watch's events carry for the rousing of the watch, which no exchange has.
    static constexpr std::uint64_t WakeId = 0;

    Runtime& runtime = Runtime::Current();
    Handler handler;
    Vouch vouch;
    std::string address;
    MHD_Daemon* daemon = nullptr;
    std::thread watch;
    std::mutex mutex;
    /// The sockets of the requests that wait for the main thread, for their clients' hanging up, and `wake`.
    int hangUps = -1;
    int wake = -1;
    std::uint64_t lastExchange = WakeId;
    std::atomic<bool> isClosing = false;
    std::vector<Link> links;
    std::size_t largeBodies = 0;
    /// Asleep until the main thread answers.
    std::set<Exchange*> waiting;
    Queues queues;
    bool isServing = false;
    /// Of the main thread only.
    SteadyClock::duration credit{};
};

HttpServer::HttpServer(Handler handler, Vouch vouch) : _core(std::make_shared<Core>()) {
    _core->handler = std::move(handler);
    _core->vouch = std::move(vouch);
    _core->Start();
}

HttpServer::~HttpServer() {
    _core->Stop();
}

const std::string& HttpServer::Address() const {
    return _core->address;
}

} // namespace Orvak::Sandbox
