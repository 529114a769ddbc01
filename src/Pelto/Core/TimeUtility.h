#pragma once

#include "Base/Time.h"

namespace Orvak::Pelto {

namespace TimeUtility {

/// In UTC, like every date given or returned here.
DateTime TimeNow();

std::int64_t ToUnixTime(DateTime date);
std::int64_t ToUnixTimeMs(DateTime date);
DateTime FromUnixTime(std::int64_t unixTime);

/// The device's offset from UTC at that moment in whole hours, the minutes dropped towards zero.
int TimeZoneOffset(DateTime dateNow);

/// The two leading units, leaving out one that is zero: "1d 2h", "5h", "4m 5s". Empty under one second.
std::string TimeSpanToString(TimeSpan span);

} // namespace TimeUtility

} // namespace Orvak::Pelto
