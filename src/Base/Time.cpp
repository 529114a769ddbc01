#include "Base/Time.h"

#include "Base/Runtime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <fmt/format.h>

namespace Orvak {
namespace {

namespace chrono = std::chrono;

/// Reads the pieces of an ISO time from left to right, and remembers whether any was wrong.
class IsoReader final {
public:
    explicit IsoReader(std::string_view text) : _rest(text) {}

    [[nodiscard]] bool Succeeded() const { return !_failed && _rest.empty(); }

    bool Take(std::string_view anyOf) {
        if (_rest.empty() || anyOf.find(_rest.front()) == std::string_view::npos) return false;
        _rest.remove_prefix(1);
        return true;
    }

    DateTime Date() {
        const chrono::year year(Number(4, 9999));
        _failed |= !Take("-");
        const chrono::month month(Number(2, 12));
        _failed |= !Take("-");
        const chrono::year_month_day date(year, month, chrono::day(Number(2, 31)));
        _failed |= !date.ok();
        return date.ok() ? chrono::sys_days(date) : DateTime();
    }

    TimeSpan TimeOfDay() {
        TimeSpan time = chrono::hours(Number(2, 23));
        _failed |= !Take(":");
        time += chrono::minutes(Number(2, 59));
        if (!Take(":")) return time;
        time += chrono::seconds(Number(2, 59));
        return Take(".,") ? time + Fraction() : time;
    }

    TimeSpan ZoneOffset() {
        const bool west = Take("-");
        if (!west && !Take("+")) {
            Take("Zz");
            return {};
        }
        TimeSpan offset = chrono::hours(Number(2, 23));
        if (Take(":") || AtDigit()) offset += chrono::minutes(Number(2, 59));
        return west ? -offset : offset;
    }

private:
    [[nodiscard]] bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    int Number(int digits, int max) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, _rest.remove_prefix(1)) value = value * 10 + (_rest.front() - '0');
        _failed |= digits > 0 || value > max;
        return value;
    }

    TimeSpan Fraction() {
        _failed |= !AtDigit();
        TimeSpan fraction{};
        for (int weight = 100'000; AtDigit(); weight /= 10) fraction += TimeSpan(Number(1, 9) * weight);
        return fraction;
    }

    std::string_view _rest;
    bool _failed = false;
};

} // namespace

DateTime Clock::UtcNow() {
    return Runtime::Current().UtcNow();
}

DateTime Clock::LocalNow() {
    return ToLocal(UtcNow());
}

DateTime Clock::ToLocal(DateTime utc) {
    return utc + Runtime::Current().Options().utcOffset;
}

TimeSpan Seconds(double seconds) {
    constexpr double Longest = 100'000 * 365.25 * 86400;
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -Longest, Longest) * 1e6));
}

DateTime FromUnixSeconds(std::int64_t seconds) {
    return DateTime(chrono::seconds(std::clamp(seconds, ToUnixSeconds(MinDateTime), ToUnixSeconds(MaxDateTime))));
}

DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
    return DateTime(chrono::milliseconds(
        std::clamp(milliseconds, ToUnixMilliseconds(MinDateTime), ToUnixMilliseconds(MaxDateTime))));
}

std::int64_t ToUnixSeconds(DateTime time) {
    return chrono::floor<chrono::seconds>(time).time_since_epoch().count();
}

std::int64_t ToUnixMilliseconds(DateTime time) {
    return chrono::floor<chrono::milliseconds>(time).time_since_epoch().count();
}

CalendarFields ToCalendar(DateTime time) {
    const auto day = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(day);
    const SpanFields clock = ToFields(time - day);
    return {
        .year = static_cast<int>(date.year()),
        .month = static_cast<int>(static_cast<unsigned>(date.month())),
        .day = static_cast<int>(static_cast<unsigned>(date.day())),
        .hour = clock.hours,
        .minute = clock.minutes,
        .second = clock.seconds,
        .millisecond = static_cast<int>((time - day) / chrono::milliseconds(1) % 1000),
        .weekday = static_cast<int>(chrono::weekday(day).c_encoding()),
    };
}

DateTime FromCalendar(const CalendarFields& fields) {
    const auto month = chrono::year(fields.year) / chrono::January + chrono::months(fields.month - 1);
    return chrono::sys_days(month / 1) + chrono::days(fields.day - 1) + chrono::hours(fields.hour) +
           chrono::minutes(fields.minute) + chrono::seconds(fields.second) + chrono::milliseconds(fields.millisecond);
}

DateTime StartOfDay(DateTime time) {
    return chrono::floor<chrono::days>(time);
}

SpanFields ToFields(TimeSpan span) {
    const std::int64_t seconds = span / chrono::seconds(1);
    return {seconds / 86400, static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60),
        static_cast<int>(seconds % 60)};
}

std::string FormatIso(DateTime time) {
    const CalendarFields f = ToCalendar(time);
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
    if (const auto micros = (time - chrono::floor<chrono::seconds>(time)).count()) {
        text += micros % 1000 == 0 ? fmt::format(".{:03}", micros / 1000) : fmt::format(".{:06}", micros);
    }
    return text + 'Z';
}

std::optional<DateTime> ParseIso(std::string_view text) {
    IsoReader reader(text);
    DateTime time = reader.Date();
    if (reader.Take("Tt ")) {
        time += reader.TimeOfDay();
        time -= reader.ZoneOffset();
    }
    return reader.Succeeded() ? std::optional(time) : std::nullopt;
}

std::string FormatTime(DateTime time, const std::string& pattern) {
    const std::time_t seconds = ToUnixSeconds(time);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    std::array<char, 256> buffer{};
    return {buffer.data(), std::strftime(buffer.data(), buffer.size(), pattern.c_str(), &fields)};
}

} // namespace Orvak
