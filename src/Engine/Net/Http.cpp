#include "Engine/Net/Http.h"

#include "Base/Runtime.h"
#include "Engine/Net/HttpWorker.h"

#include <algorithm>

namespace Orvak::Engine {
namespace {

/// The main thread's side of the requests: their tasks, their time-outs and the order in which they end.
class HttpClient final {
public:
    Task<HttpResponse> Send(const HttpRequest& request) {
        // A transfer runs on after its time-out, so that the count of I/O in flight stays true while a server holds it.
        const auto giveUpAfter = _stepped ? std::nullopt : std::optional(request.timeout + std::chrono::seconds(1));
        auto transfer = std::make_unique<HttpTransfer>(request, giveUpAfter);

        const Id id = ++_lastId;
        Waiting& waiting = _waiting[id];
        waiting.timer = _runtime.SetTimer(request.timeout, [this, id] { End(id, {.error = "Request timed out"}); });
        _runtime.BeginIo();
        _worker.Start(std::move(transfer), [this, id](HttpResponse response) { OnArrived(id, std::move(response)); });
        return waiting.source.GetTask();
    }

private:
    using Id = std::uint64_t;

    struct Waiting {
        TaskSource<HttpResponse> source;
        Runtime::TimerId timer = 0;
    };

    void OnArrived(Id id, HttpResponse response) {
        const std::lock_guard lock(_mutex);
        if (_arrived.empty()) _runtime.PostForIo([this] { Deliver(); });
        _arrived.emplace(id, std::move(response));
        _runtime.EndIo();
    }

    void Deliver() {
        std::unique_lock lock(_mutex);
        // Which answer comes first is up to the threads, so a repeatable run waits for all of them.
        if (_stepped && _runtime.IoInFlight() > 0) return _runtime.PostForIo([this] { Deliver(); });
        auto arrived = std::exchange(_arrived, {});
        lock.unlock();
        for (auto& [id, response] : arrived) End(id, std::move(response));
    }

    void End(Id id, HttpResponse response) {
        const auto waiting = _waiting.extract(id);
        if (!waiting) return;
        _runtime.CancelTimer(waiting.mapped().timer);
        waiting.mapped().source.TrySetResult(std::move(response));
    }

    Runtime& _runtime = Runtime::Current();
    const bool _stepped = _runtime.Options().startTime.has_value();
    Id _lastId = 0;
    std::map<Id, Waiting> _waiting;
    std::mutex _mutex;
    std::map<Id, HttpResponse> _arrived;
    HttpWorker _worker; // Last, so that its thread ends before what it uses.
};

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

Task<HttpResponse> Refuse(std::string error) {
    co_await Yield();
    co_return {.error = std::move(error)};
}

} // namespace

Task<HttpResponse> Http::Send(HttpRequest request) {
    const auto isBroken = [](const auto& header) { return HasLineBreak(header.first + header.second); };
    if (HasLineBreak(request.method) || std::ranges::any_of(request.headers, isBroken)) {
        return Refuse("The request has a line break in a header");
    }
    return Runtime::Current().Singleton<HttpClient>().Send(request);
}

} // namespace Orvak::Engine
