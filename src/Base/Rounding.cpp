/*
 * Rounds doubles and converts them to integers, saturating before the cast because casting a value
 * out of range is undefined.
 */
#include "Base/Rounding.h"

#include <cmath>
#include <limits>

namespace Orvak {
namespace {

template <class Integer>
Integer Saturate(double whole) {
    using Limits = std::numeric_limits<Integer>;
    // Comes first, because NaN fails both comparisons below and would reach the cast.
    if (std::isnan(whole)) return 0;
    if (whole <= static_cast<double>(Limits::min())) return Limits::min();
    // The largest int64 becomes 2^63 as a double, one too many, so equality must saturate as well.
    if (whole >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(whole);
}

} // namespace

double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // With one decimal, 0.25 becomes 2.5, then 2, then 0.2.
    return std::nearbyint(value * scale) / scale;
}

int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}

std::int64_t RoundToInt64(double value) {
    return Saturate<std::int64_t>(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

} // namespace Orvak
