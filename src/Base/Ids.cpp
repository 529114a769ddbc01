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

void SeedThisRun(std::uint64_t seed) {
    Runtime::Current().Emplace<SeededIds>(SeededIds{Random(seed)});
}

} // namespace Orvak::Ids
