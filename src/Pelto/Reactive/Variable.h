#pragma once

#include "Pelto/Reactive/Observable.h"

namespace Orvak::Pelto {

/// A value that tells its subscribers of every assignment, also of an equal value, in the order they subscribed.
template <class T>
class Variable final : public IReadableData<T> {
public:
    Variable() : Variable(new T(), Adopt{}) {}
    explicit Variable(T initialValue) : Variable(new T(std::move(initialValue)), Adopt{}) {}
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

    const T& Value() const { return *_value; }

    /// An assignment from inside a notification completes first, so later subscribers hear the older value last.
    void SetValue(T value) {
        // The old value is released after the notification, because its destructor may destroy this variable.
        [[maybe_unused]] const T previous = std::exchange(*_value, value);
        this->Erased().Notify(&value);
    }

    void Remove(const Subscription& subscription) { this->Erased().Remove(subscription); }

private:
    struct Adopt {};

    Variable(T* value, Adopt)
        : IReadableData<T>(Detail::Source::Variable(Detail::Own(value), &Detail::Copy<T>)), _value(value) {}

    /// Owned by the source, which handles may keep beyond this object.
    T* _value;
};

} // namespace Orvak::Pelto
