#pragma once

#include "Base/Event.h"
#include "Base/Task.h"
#include "Sandbox/Backend/HttpServer.h"

#include <vector>

namespace Orvak::Sandbox {

/// The way between the app and the services, with the faults that tests can put into it. A fault applies to the next
/// request whose path ends with the given one.
class Network final {
public:
    using Service = std::function<Reply(Request)>;

    /// Every request that the app sends, also while the network is down.
    Event<const Request&> RequestSent;

    [[nodiscard]] bool IsUp() const { return _isUp; }
    void SetUp(bool isUp) { _isUp = isUp; }

    /// Answers in the backend's place.
    void ReplyOnce(std::string path, int status, std::string body);
    /// The backend does its work, but the app never hears of it.
    void LoseReply(std::string path);
    /// Keeps the request from the backend until `Release`, and lets a stepped clock run meanwhile.
    void Hold(std::string path);
    void Release();

    /// The wait of a cloud service's call. Fails with `CloudException` while the network is down.
    Task<> RoundTrip() const;

    void Carry(Request request, HttpServer::Respond respond, const Service& service);

private:
    struct Fault {
        enum class Kind { Reply, LoseReply, Hold };

        Kind kind;
        std::string path;
        Reply reply;
    };

    std::optional<Fault> TakeFault(const std::string& path);
    void Deliver(Request request, HttpServer::Respond respond, const Service& service);

    bool _isUp = true;
    std::vector<Fault> _faults;
    std::vector<std::function<void()>> _held;
};

} // namespace Orvak::Sandbox
