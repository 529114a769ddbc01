/*
 * Holds a growing run of bytes in one anonymous mapping, reserved at full length by the first
 * Append and unmapped by the destructor.
 */
#include "Sandbox/Backend/Body.h"

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace Orvak::Sandbox {

Body::Body(Body&& other) noexcept
    : _bytes(std::exchange(other._bytes, nullptr)), _size(std::exchange(other._size, 0)) {}

Body& Body::operator=(Body&& other) noexcept {
    // The old pages pass to `other`, whose destructor unmaps them.
    std::swap(_bytes, other._bytes);
    std::swap(_size, other._size);
    return *this;
}

Body::~Body() {
    if (_bytes) ::munmap(_bytes, Longest);
}

std::size_t Body::Room(std::size_t size) {
    // Rounds up to whole pages: with pages of 4096 bytes, 4097 bytes take 8192, and none take 0.
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (size + page - 1) / page * page;
}

bool Body::Append(const char* bytes, std::size_t size) {
    // `_size` never exceeds `Longest`, so this subtraction cannot wrap, as adding the sizes could.
    if (size > Longest - _size) return false;
    if (!_bytes) {
        void* pages =
            ::mmap(nullptr, Longest, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (pages == MAP_FAILED) return false;
        _bytes = static_cast<char*>(pages);
    }
    std::memcpy(_bytes + _size, bytes, size);
    _size += size;
    return true;
}

} // namespace Orvak::Sandbox
