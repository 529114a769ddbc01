#pragma once

#include <stdexcept>
#include <string>

namespace Orvak::Pelto {

/// The server answered with a status that the caller does not accept.
class HttpException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// There was no usable answer: no connection, a time-out or unreadable data.
class NetworkException final : public std::runtime_error {
public:
    explicit NetworkException(const std::string& message = "The server could not be reached.")
        : std::runtime_error(message) {}
};

} // namespace Orvak::Pelto
