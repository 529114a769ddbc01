#pragma once

#include <stdexcept>
#include <string>

namespace Orvak::Platform {

/// A failure of one of the cloud kit's services, with that service's error code.
class CloudException : public std::runtime_error {
public:
    CloudException(int code, const std::string& message) : std::runtime_error(message), _code(code) {}

    int Code() const { return _code; }

private:
    int _code;
};

} // namespace Orvak::Platform
