#pragma once

#include "Base/Task.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvak::Engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// On the run's clock.
    TimeSpan timeout = std::chrono::seconds(60);
};

enum class HttpResult {
    Success,             ///< An answer with a status below 400.
    ConnectionError,     ///< No complete answer: a bad address, an unreachable server, a time-out.
    ProtocolError,       ///< An answer with a status of 400 or above.
    DataProcessingError, ///< An answer whose body cannot be decoded or is too large.
};

struct HttpResponse {
    /// The game's backend promises, as HTTP does not, that a refusal for being too busy (503) or asked too often (429)
    /// did nothing with the request, so it may be sent again.
    [[nodiscard]] bool IsRefusedForNow() const {
        return result == HttpResult::ProtocolError && (status == 429 || status == 503);
    }

    HttpResult result = HttpResult::ConnectionError;
    int status = 0; ///< Zero without an answer.
    std::string body;
    std::string error; ///< Empty on success.
    /// How long the server asks to be left alone, from its Retry-After, counted from the answer on the run's clock.
    std::optional<TimeSpan> retryAfter;
};

namespace Http {

/// Sends an http or https request without blocking, following redirects. The task never fails, and never ends inside
/// the call. On a stepped clock, requests that are in flight together end in the order in which they were sent.
Task<HttpResponse> Send(HttpRequest request);

} // namespace Http
} // namespace Orvak::Engine
