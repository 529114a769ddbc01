#pragma once

/// Observable values and event streams. Everything here is synchronous and belongs to the main thread.
///
///     Variable<int> _tickets{0};
///     IReadableData<int> Tickets() const { return _tickets; }
///     ...
///     draw.Tickets().Map(FormatCount).Subscribe([this](const std::string& text) { Show(text); }).AddTo(_group);

#include "Pelto/Reactive/Observable.h"
#include "Pelto/Reactive/PublishSubject.h"
#include "Pelto/Reactive/Subscription.h"
#include "Pelto/Reactive/Variable.h"
