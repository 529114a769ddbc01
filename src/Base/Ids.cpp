#include "Base/Ids.h"

#include "Base/Crypto.h"
#include "Base/Random.h"
#include "Base/Runtime.h"

namespace Orvak::Ids {
namespace {

/// A generator of its own, so that drawing an id leaves the run's other luck as it was.
struct SeededIds {
    Random random;
};

/// The first eight bytes of a digest of both, in an order that every platform reads alike. Neither a sum nor an
/// exclusive or, under which a seed at one start would draw what another seed draws at another.
std::uint64_t Mixed(std::uint64_t seed, std::uint64_t start) {
    std::string bytes;
    for (const std::uint64_t value : {seed, start})
        for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    const std::string digest = Crypto::Sha256(bytes);
    std::uint64_t mixed = 0;
    for (int at = 7; at >= 0; --at) mixed = (mixed << 8) | static_cast<unsigned char>(digest[at]);
    return mixed;
}

} // namespace

std::string Bytes(std::size_t count) {
    SeededIds* seeded = Runtime::Exists() ? Runtime::Current().Find<SeededIds>() : nullptr;
    if (!seeded) return Crypto::SecureBytes(count);
    std::string bytes;
    std::uint64_t bits = 0;
    // Byte by byte, so that a seed gives the same ids on every platform.
    for (std::size_t at = 0; at < count; ++at, bits >>= 8) {
        if (at % sizeof bits == 0) bits = seeded->random.Next();
        bytes += static_cast<char>(bits & 0xFF);
    }
    return bytes;
}

std::string Guid() {
    return Crypto::GuidOf(Bytes(16));
}

void SeedThisRun(std::uint64_t seed, std::uint64_t start) {
    Runtime::Current().Emplace<SeededIds>(SeededIds{Random(Mixed(seed, start))});
}

} // namespace Orvak::Ids
