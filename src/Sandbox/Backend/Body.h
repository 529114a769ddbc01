#pragma once

#include <cstddef>
#include <string_view>

namespace Orvak::Sandbox {

/// A request's body as it arrives, in pages of its own, which hold only what its bytes have reached and go back to the
/// system as soon as it ends, whatever else the allocator keeps for reuse.
class Body final {
public:
    /// A body is never longer.
    static constexpr std::size_t Longest = 1 << 20;

    Body() = default;
    Body(Body&& other) noexcept;
    Body& operator=(Body&& other) noexcept;
    ~Body();

    /// The memory that a body of that many bytes takes.
    static std::size_t Room(std::size_t size);

    /// False, with nothing added, if the bytes would take the body past `Longest` or the system has no room.
    bool Append(const char* bytes, std::size_t size);

    [[nodiscard]] std::size_t Size() const { return _size; }
    [[nodiscard]] std::string_view Text() const { return {_bytes, _size}; }

private:
    char* _bytes = nullptr;
    std::size_t _size = 0;
};

} // namespace Orvak::Sandbox
