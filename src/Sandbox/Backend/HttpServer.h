#pragma once

#include "Sandbox/Backend/Reply.h"
#include "Sandbox/Backend/Request.h"

#include <functional>
#include <memory>

namespace Orvak::Sandbox {

/// Listens on a free loopback port. Its two threads, one that serves the connections and one that cuts off late
/// requests and drops those whose clients have gone, only hand each request to the main thread, so nothing else in the
/// sandbox needs a lock. The main thread answers them in a few milliseconds of each frame and never waits for those
/// threads.
class HttpServer final {
public:
    /// Call it once, on the main thread, at any later time. No reply breaks the connection.
    using Respond = std::function<void(std::optional<Reply>)>;
    using Handler = std::function<void(Request, Respond)>;
    /// Whether the request carries what only the game's own process has. Those that do wait in places of their own
    /// and are answered first. Called on the server's thread, so it may read nothing that the main thread changes.
    using Vouch = std::function<bool(const Request&)>;

    HttpServer(Handler handler, Vouch vouch);
    /// Breaks the connections that still wait.
    ~HttpServer();

    /// "http://127.0.0.1:<port>"
    [[nodiscard]] const std::string& Address() const;

private:
    struct Core;
    std::shared_ptr<Core> _core;
};

} // namespace Orvak::Sandbox
