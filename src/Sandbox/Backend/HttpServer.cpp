#include "Sandbox/Backend/HttpServer.h"

#include "Base/Runtime.h"
#include "Base/Text.h"

#include <condition_variable>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace Orvak::Sandbox {
namespace {

constexpr const char* Host = "127.0.0.1";
constexpr std::size_t MaxBodySize = 1 << 20;

Request Convert(const httplib::Request& incoming) {
    Request request{.method = incoming.method, .path = incoming.path, .text = incoming.body};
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
    httplib::Server server;
    std::thread acceptor;
    std::atomic<bool> hasStopped = false;
    std::mutex mutex;
    std::condition_variable changed;
    bool isClosing = false;
};

HttpServer::HttpServer(Handler handler) : _core(std::make_shared<Core>()) {
    _core->handler = std::move(handler);
    const auto serve = [core = _core.get()](const httplib::Request& request, httplib::Response& response) {
        const auto reply = core->AskMainThread(Convert(request));
        if (!reply) return BreakConnection(response);
        response.status = reply->status;
        response.set_content(reply->text, reply->contentType.c_str());
    };
    httplib::Server& server = _core->server;
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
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
