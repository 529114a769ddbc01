/*
 * Drives periodic ticks from frame time. The provider reads the clock once per update and passes
 * that moment to each ticker, so tickers that fire in the same frame publish the same time.
 */
#include "Pelto/Core/TickerProvider.h"

#include "Pelto/Core/TimeUtility.h"

namespace Orvak::Pelto {

Ticker::Ticker(float interval) : _interval(interval), _tickTock(TimeUtility::TimeNow()) {}

void Ticker::Update(float deltaTime, DateTime now) {
    _timeToRefresh -= deltaTime;
    if (_timeToRefresh > 0) return;
    // Restarts from the full interval and drops the overshoot. With interval 1 and frames of 0.4,
    // the first update ticks and the next tick comes three frames later, at 1.2.
    _timeToRefresh = _interval;
    _tickTock.SetValue(now);
}

Ticker& TickerProvider::CreateTicker(float interval) {
    return _tickers.emplace_back(interval);
}

// Matches by address, not by value. That works because a std::list never moves its elements, which
// also keeps the references from CreateTicker valid.
void TickerProvider::DestroyTicker(const Ticker& ticker) {
    _tickers.remove_if([&ticker](const Ticker& candidate) { return &candidate == &ticker; });
}

void TickerProvider::Update(float deltaTime) {
    const DateTime now = TimeUtility::TimeNow();
    for (Ticker& ticker : _tickers) ticker.Update(deltaTime, now);
}

} // namespace Orvak::Pelto
