#pragma once

#include "Pelto/Reactive/Observable.h"

namespace Orvak::Pelto {

/// What a trigger carries.
struct VoidObject {
    static const VoidObject Instance;

    bool operator==(const VoidObject&) const = default;
};

inline const VoidObject VoidObject::Instance{};

/// A stream of events: it keeps no value, and reaches the subscribers that are present and not paused.
template <class T>
class PublishSubject final : public IObservable<T> {
public:
    PublishSubject() : IObservable<T>(Detail::Source::Subject()) {}
    PublishSubject(const PublishSubject&) = delete;
    PublishSubject& operator=(const PublishSubject&) = delete;

    void Emit(T value) { this->Erased().Notify(&value); }

    void Emit()
        requires std::is_same_v<T, VoidObject>
    {
        Emit(VoidObject::Instance);
    }

    void Remove(const Subscription& subscription) { this->Erased().Remove(subscription); }
};

} // namespace Orvak::Pelto
