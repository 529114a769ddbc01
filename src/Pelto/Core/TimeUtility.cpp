/*
 * Wraps the clock and the Unix-time conversions, and turns time spans into short texts for
 * display.
 */
#include "Pelto/Core/TimeUtility.h"

#include "Base/Text.h"

#include <fmt/format.h>

namespace Orvak::Pelto {

namespace {

// A zero or negative count gives no text at all. The trailing space separates two units, and the
// caller trims the last one.
std::string Amount(std::int64_t count, char unit) {
    return count > 0 ? fmt::format("{}{} ", count, unit) : "";
}

} // namespace

DateTime TimeUtility::TimeNow() {
    return Clock::UtcNow();
}

std::int64_t TimeUtility::ToUnixTime(DateTime date) {
    return ToUnixSeconds(date);
}

std::int64_t TimeUtility::ToUnixTimeMs(DateTime date) {
    return ToUnixMilliseconds(date);
}

DateTime TimeUtility::FromUnixTime(std::int64_t unixTime) {
    return FromUnixSeconds(unixTime);
}

int TimeUtility::TimeZoneOffset(DateTime dateNow) {
    // An offset of 5 h 30 min gives 5.
    return ToFields(Clock::ToLocal(dateNow) - dateNow).hours;
}

std::string TimeUtility::TimeSpanToString(TimeSpan span) {
    const auto [days, hours, minutes, seconds] = ToFields(span);
    // The largest nonzero unit picks the pair, and smaller units are dropped: 1 day, 0 hours and
    // 30 minutes gives "1d", not "1d 30m".
    if (days > 0) return Text::Trim(Amount(days, 'd') + Amount(hours, 'h'));
    if (hours > 0) return Text::Trim(Amount(hours, 'h') + Amount(minutes, 'm'));
    return Text::Trim(Amount(minutes, 'm') + Amount(seconds, 's'));
}

} // namespace Orvak::Pelto
