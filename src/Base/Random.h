#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Orvak {

/// A generator that gives the same numbers for the same seed on every platform. Not for secrets.
class Random final {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The run's generator, seeded from its options. Main thread only.
    static Random& Shared();

    std::uint64_t Next();
    /// From `min` up to but excluding `max`. An empty range gives `min`.
    int Range(int min, int max);
    /// From `min` to `max`.
    float Range(float min, float max);
    /// From 0 up to but excluding 1.
    double NextDouble();
    float Value() { return Range(0.0f, 1.0f); }
    bool Chance(double probability) { return NextDouble() < probability; }

    /// `items` must not be empty.
    template <class Items>
    const auto& Pick(const Items& items) {
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
            std::swap(items[count - 1], items[Range(0, count)]);
        }
    }

private:
    std::uint64_t _state;
};

} // namespace Orvak
