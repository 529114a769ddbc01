#pragma once

#include <memory>
#include <utility>

namespace Orvak::Platform {

/// Keeps a callback registered with a service. Destroying, overwriting or stopping it ends the calls, also those
/// already queued; that is safe from inside the callback and after the service has gone.
class [[nodiscard]] Listener final {
public:
    Listener() = default;
    /// The service keeps only a weak pointer to `registration`.
    explicit Listener(std::shared_ptr<void> registration) : _registration(std::move(registration)) {}
    Listener(Listener&&) noexcept = default;
    Listener& operator=(Listener&&) noexcept = default;

    void Stop() { _registration.reset(); }
    explicit operator bool() const { return _registration != nullptr; }

private:
    std::shared_ptr<void> _registration;
};

} // namespace Orvak::Platform
