#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvak {

/// Any coarser `std::chrono` duration converts to it: `TimeSpan wait = std::chrono::minutes(5)`.
using TimeSpan = std::chrono::microseconds;

/// A moment, in UTC unless its name says local. The default value is the Unix epoch.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The first moment of year 1, which stands for "never" or "not yet".
inline constexpr DateTime MinDateTime{std::chrono::seconds(-62'135'596'800)};
/// The last moment of year 9999.
inline constexpr DateTime MaxDateTime = DateTime{std::chrono::seconds(253'402'300'800)} - TimeSpan(1);

/// The calendar of the current run. It can be read from any thread.
namespace Clock {
DateTime UtcNow();
/// What the player's wall clock shows: UTC plus the run's offset.
DateTime LocalNow();
DateTime ToLocal(DateTime utc);
} // namespace Clock

/// Rounds to the nearest microsecond; a span of more than 100,000 years is cut to that.
TimeSpan Seconds(double seconds);

constexpr double TotalSeconds(TimeSpan span) {
    return static_cast<double>(span.count()) / 1e6;
}

constexpr double TotalMinutes(TimeSpan span) {
    return TotalSeconds(span) / 60;
}

constexpr double TotalHours(TimeSpan span) {
    return TotalSeconds(span) / 3600;
}

/// Both clamp to the years 1 to 9999.
DateTime FromUnixSeconds(std::int64_t seconds);
DateTime FromUnixMilliseconds(std::int64_t milliseconds);
std::int64_t ToUnixSeconds(DateTime time);
std::int64_t ToUnixMilliseconds(DateTime time);

struct CalendarFields {
    int year = 1970;
    int month = 1; ///< 1 to 12.
    int day = 1;   ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 0; ///< 0 is Sunday. `FromCalendar` ignores it.
};

CalendarFields ToCalendar(DateTime time);
DateTime FromCalendar(const CalendarFields& fields);
DateTime StartOfDay(DateTime time);

/// A span as a countdown shows it. Every field of a negative span is zero or negative.
struct SpanFields {
    std::int64_t days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

SpanFields ToFields(TimeSpan span);

/// "2030-01-15T12:00:00Z", with a fraction of three or six digits if there is one.
std::string FormatIso(DateTime time);

/// Reads a date, then optionally 'T' or a space and a time with optional seconds, fraction and zone (default UTC).
std::optional<DateTime> ParseIso(std::string_view text);

/// Formats with a `strftime` pattern such as "%Y-%m-%d"; names are English.
std::string FormatTime(DateTime time, const std::string& pattern);

} // namespace Orvak
