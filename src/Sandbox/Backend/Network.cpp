/*
 * Queues the faults that tests ask for and applies them to requests on their way to the service.
 * `Carry` announces a request once and hands it to `Deliver`, which answers it, loses the reply or
 * parks the request in `_held`. `Release` sends the parked ones through `Deliver` again, so a
 * further fault or a network that is down still applies to them.
 */
#include "Sandbox/Backend/Network.h"

#include "Base/Runtime.h"
#include "Platform/Cloud/Database.h"

#include <algorithm>

namespace Orvak::Sandbox {

void Network::ReplyOnce(std::string path, int status, std::string body) {
    _faults.push_back({Fault::Kind::Reply, std::move(path), {status, std::move(body)}});
}

void Network::LoseReply(std::string path) {
    _faults.push_back({Fault::Kind::LoseReply, std::move(path)});
}

void Network::Hold(std::string path) {
    _faults.push_back({Fault::Kind::Hold, std::move(path)});
}

void Network::Release() {
    // Pending holds go first, or a request sent again below could be parked anew.
    std::erase_if(_faults, [](const Fault& fault) { return fault.kind == Fault::Kind::Hold; });
    for (const auto& deliver : std::exchange(_held, {})) {
        Runtime::Current().ReleaseIo();
        deliver();
    }
}

Task<> Network::RoundTrip() const {
    co_await Yield();
    if (!_isUp) throw Platform::CloudException(Platform::DatabaseError::NetworkError, "The network cannot be reached.");
}

void Network::Carry(Request request, HttpServer::Respond respond, const Service& service) {
    Guarded([&] { RequestSent(request); });
    Deliver(std::move(request), std::move(respond), service);
}

void Network::Deliver(Request request, HttpServer::Respond respond, const Service& service) {
    // No fault is used up while the network is down.
    if (!_isUp) return respond(std::nullopt);
    const auto fault = TakeFault(request.path);
    if (!fault) return respond(service(std::move(request)));

    switch (fault->kind) {
    case Fault::Kind::Reply: return respond(fault->reply);
    case Fault::Kind::LoseReply: service(std::move(request)); return respond(std::nullopt);
    case Fault::Kind::Hold:
        Runtime::Current().HoldIo();
        // Captures copies, `service` included, since they are used after this call has returned.
        _held.push_back([this, request, respond, service] { Deliver(request, respond, service); });
    }
}

std::optional<Network::Fault> Network::TakeFault(const std::string& path) {
    // The oldest match wins: of two faults for "/login", the first request for "/v1/login" takes
    // the earlier one.
    const auto found = std::ranges::find_if(_faults, [&](const Fault& fault) { return path.ends_with(fault.path); });
    if (found == _faults.end()) return std::nullopt;
    Fault fault = std::move(*found);
    _faults.erase(found);
    return fault;
}

} // namespace Orvak::Sandbox
