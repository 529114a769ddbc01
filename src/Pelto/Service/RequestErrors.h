#pragma once

#include "Base/Time.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Orvak::Pelto {

/// The server answered with a status that the caller does not accept.
class HttpException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// There was no usable answer: no connection, a time-out or unreadable data; or the server refused for a while, having
/// done nothing with the request.
class NetworkException final : public std::runtime_error {
public:
    explicit NetworkException(const std::string& message = "The server could not be reached.")
        : std::runtime_error(message) {}

    /// The server was reached, and refused for a while (503, 429) without acting on the request.
    static NetworkException Refusal(const std::string& message, std::optional<TimeSpan> retryAfter = {}) {
        NetworkException refusal(message);
        refusal._isRefusal = true;
        refusal._retryAfter = retryAfter;
        return refusal;
    }

    [[nodiscard]] bool IsRefusal() const { return _isRefusal; }
    /// How long a server that refused asked to be left alone, if it said.
    [[nodiscard]] std::optional<TimeSpan> RetryAfter() const { return _retryAfter; }

private:
    bool _isRefusal = false;
    std::optional<TimeSpan> _retryAfter;
};

} // namespace Orvak::Pelto
