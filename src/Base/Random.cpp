/*
 * Produces repeatable numbers from one 64-bit state that each draw advances, so the number and
 * order of draws decide what later callers get.
 */
#include "Base/Random.h"

#include "Base/Runtime.h"

namespace Orvak {

Random& Random::Shared() {
    Runtime& runtime = Runtime::Current();
    Random* shared = runtime.Find<Random>();
    return shared ? *shared : runtime.Emplace<Random>(runtime.Options().seed);
}

// SplitMix64. The standard distributions are avoided because they differ between libraries.
std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since `max - min` can overflow an int. Range(3, 7) has a count of 4 and gives
    // 3 to 6.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    // The shift keeps 24 bits, which a float holds exactly, so the factor stays below 1.
    return min + (max - min) * (static_cast<float>(Next() >> 40) * 0x1p-24f);
}

double Random::NextDouble() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

} // namespace Orvak
