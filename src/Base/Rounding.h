#pragma once

#include <cstdint>

namespace Orvak {

/// Halves go to the even neighbour: 0.5 gives 0 and 1.5 gives 2.
double RoundHalfEven(double value, int decimals = 0);

// These saturate at the ends of their type and give 0 for NaN. The first two round halves to even.
int RoundToInt(double value);
std::int64_t RoundToInt64(double value);
int FloorToInt(double value);
int CeilToInt(double value);

} // namespace Orvak
