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
    explicit NetworkException(
        const std::string& message = "The server could not be reached.", std::optional<TimeSpan> retryAfter = {})
        : std::runtime_error(message), _retryAfter(retryAfter) {}

    /// How long a server that refused asked to be left alone, if it said.
    [[nodiscard]] std::optional<TimeSpan> RetryAfter() const { return _retryAfter; }

private:
    std::optional<TimeSpan> _retryAfter;
};

} // namespace Orvak::Pelto
