#pragma once

#include "Base/Time.h"
#include "Pelto/Reactive/Variable.h"

namespace Orvak::Pelto::League {

/// The league clock. A league day is a UTC date, cut into three periods of eight hours.
class LeagueTime final {
public:
    enum class Period { Limbo, First, Second, Third };

    static constexpr std::chrono::hours TimeSpanPeriod1{0};
    static constexpr std::chrono::hours TimeSpanPeriod2{8};
    static constexpr std::chrono::hours TimeSpanPeriod3{16};
    static constexpr std::chrono::hours TimeSpanPeriodEnd{24};

    /// Both moments belong to the period.
    struct Bounds {
        DateTime start;
        DateTime end;
    };

    LeagueTime(const IObservable<DateTime>& now, const IObservable<bool>& hasGameVip);

    /// As "2030-01-15".
    [[nodiscard]] IReadableData<std::string> CurrentDay() const { return _currentDay; }
    [[nodiscard]] IReadableData<Period> CurrentPeriod() const { return _currentPeriod; }
    [[nodiscard]] IReadableData<TimeSpan> CurrentPeriodTimeRemaining() const { return _timeRemaining; }

    /// The period on the date of `time`; for `Limbo`, that time twice.
    static Bounds PeriodDateTime(DateTime time, Period period);
    /// Until the end of the period, or for a VIP of the day. Never negative, and zero in `Limbo`.
    static TimeSpan TimeRemaining(DateTime now, Period period, bool hasGameVip);
    /// The period in local time, as "5pm - 1am"; empty for `Limbo`.
    static std::string PeriodIntervalDisplay(Period period);

private:
    void Refresh(DateTime now, bool hasGameVip);

    Variable<std::string> _currentDay;
    Variable<Period> _currentPeriod{Period::Limbo};
    Variable<TimeSpan> _timeRemaining;
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::League
