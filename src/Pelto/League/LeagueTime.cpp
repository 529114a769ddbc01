/*
 * Turns the ticking time and the VIP flag into the current day, period and time remaining. Refresh
 * derives all three from one moment and writes only those that differ, so the day and period are
 * not set anew on every tick. The static functions work from the time they are given or from now,
 * and need no instance.
 */
#include "Pelto/League/LeagueTime.h"

#include "Pelto/Core/TimeUtility.h"

namespace Orvak::Pelto::League {
namespace {

using Period = LeagueTime::Period;

Period PeriodAt(DateTime now) {
    for (const Period period : {Period::First, Period::Second, Period::Third}) {
        const auto [start, end] = LeagueTime::PeriodDateTime(now, period);
        // Both ends are inclusive, so neighbouring periods share a moment. The earlier one wins:
        // exactly 08:00 is still First.
        if (start <= now && now <= end) return period;
    }
    return Period::Limbo;
}

std::string LocalHour(DateTime time) {
    const int hour = ToCalendar(Clock::ToLocal(time)).hour;
    // Hour 17 gives (17 + 11) % 12 + 1 = 5, so "5pm". Hours 0 and 12 both give 12, as "12am" and
    // "12pm".
    return std::to_string((hour + 11) % 12 + 1) + (hour < 12 ? "am" : "pm");
}

template <class T>
void SetIfChanged(Variable<T>& variable, T value) {
    if (variable.Value() != value) variable.SetValue(std::move(value));
}

} // namespace

LeagueTime::LeagueTime(const IObservable<DateTime>& now, const IObservable<bool>& hasGameVip) {
    CombineLatest(now, hasGameVip)
        .Subscribe([this](DateTime time, bool isVip) { Refresh(time, isVip); })
        .AddTo(_subscriptionGroup);
}

LeagueTime::Bounds LeagueTime::PeriodDateTime(DateTime time, Period period) {
    const DateTime date = StartOfDay(time);
    switch (period) {
    case Period::First: return {date + TimeSpanPeriod1, date + TimeSpanPeriod2};
    case Period::Second: return {date + TimeSpanPeriod2, date + TimeSpanPeriod3};
    // The end is midnight of the following date.
    case Period::Third: return {date + TimeSpanPeriod3, date + TimeSpanPeriodEnd};
    case Period::Limbo: break;
    }
    return {time, time};
}

TimeSpan LeagueTime::TimeRemaining(DateTime now, Period period, bool hasGameVip) {
    if (period == Period::Limbo) return {};
    // At 10:00 in Second, 6 hours remain, or 14 for a VIP. The floor of zero matters when the
    // given period is already over, such as First at 10:00.
    return std::max(PeriodDateTime(now, hasGameVip ? Period::Third : period).end - now, TimeSpan{});
}

std::string LeagueTime::PeriodIntervalDisplay(Period period) {
    if (period == Period::Limbo) return {};
    const auto [start, end] = PeriodDateTime(TimeUtility::TimeNow(), period);
    return LocalHour(start) + " - " + LocalHour(end);
}

void LeagueTime::Refresh(DateTime now, bool hasGameVip) {
    const Period period = PeriodAt(now);
    SetIfChanged(_currentDay, FormatTime(now, "%Y-%m-%d"));
    SetIfChanged(_currentPeriod, period);
    SetIfChanged(_timeRemaining, TimeRemaining(now, period, hasGameVip));
}

} // namespace Orvak::Pelto::League
