#pragma once

#include "Base/Time.h"
#include "Pelto/Reactive/Variable.h"

#include <list>

namespace Orvak::Pelto {

/// Publishes the UTC time at an interval counted in frame time: on the first update, and never twice to catch up.
class Ticker final {
public:
    explicit Ticker(float interval);

    IReadableData<DateTime> TickTock() const { return _tickTock; }
    void Update(float deltaTime, DateTime now);

private:
    float _interval;
    float _timeToRefresh = 0;
    Variable<DateTime> _tickTock;
};

/// Owns the tickers. None may be created or destroyed from a tick.
class TickerProvider final {
public:
    Ticker& CreateTicker(float interval);
    void DestroyTicker(const Ticker& ticker);
    void Update(float deltaTime);

private:
    std::list<Ticker> _tickers;
};

} // namespace Orvak::Pelto
