#pragma once

#include "Pelto/Reactive/Detail/Source.h"

namespace Orvak::Pelto {

/// Anything that can be watched: a small handle, passed and returned by value. The default one never delivers.
///
/// A function given to `Subscribe` or to an operator takes the value, or nothing, or, where the value is a tuple or a
/// pair, its elements one by one; a pointer to a member of the value will do too. Operators do nothing until
/// somebody subscribes, and keep their state per subscription.
template <class T>
class IObservable {
public:
    using ValueType = T;
    using ChangedCallback = std::function<void(const T&)>;

    IObservable() = default;
    explicit IObservable(const Detail::Source& source) : _source(source) {}

    template <class F>
    Subscription Subscribe(F callback) const {
        return _source.Subscribe({Detail::Own(new F(std::move(callback))), &Detail::CallErased<void, F, T>});
    }

    template <class F>
    IObservable<Detail::ResultOf<F, T>> Map(F transform) const {
        return IObservable<Detail::ResultOf<F, T>>(Mapped(std::move(transform)));
    }

    template <class F>
    IObservable Filter(F predicate) const {
        return IObservable(_source.Filter({Detail::Own(new F(std::move(predicate))), &Detail::CallErased<bool, F, T>}));
    }

    /// Drops a value that equals the one passed last.
    IObservable DistinctUntilChanged() const {
        return IObservable(_source.DistinctUntilChanged(&Detail::Copy<T>, &Detail::Equal<T>));
    }

    /// Follows the observable that `transform` made of the latest value.
    template <class F>
    auto FlatMapLatest(F transform) const {
        auto erase = [transform = std::move(transform)](
                         const T& value) mutable { return Detail::Source(Detail::Call(transform, value).Erased()); };
        using Erase = decltype(erase);
        return IObservable<typename Detail::ResultOf<F, T>::ValueType>(_source.FlatMapLatest(
            {Detail::Own(new Erase(std::move(erase))), &Detail::CallAndBox<Detail::Source, Erase, T>}));
    }

    /// Delivers the latest value of every source on each delivery of any, once all of them have delivered.
    template <class... Others>
    IObservable<std::tuple<T, Others...>> CombineLatest(const IObservable<Others>&... others) const {
        return IObservable<std::tuple<T, Others...>>(Detail::Source::CombineLatest(
            {{_source, &Detail::Copy<T>}, {others.Erased(), &Detail::Copy<Others>}...}, &Join<Others...>));
    }

    const Detail::Source& Erased() const { return _source; }

protected:
    template <class F>
    Detail::Source Mapped(F transform) const {
        return _source.Map(
            {Detail::Own(new F(std::move(transform))), &Detail::CallAndBox<Detail::ResultOf<F, T>, F, T>});
    }

private:
    template <class... Others>
    static Detail::Box Join(const Detail::Box* values) {
        // Braces evaluate from left to right.
        return Detail::Own(
            new std::tuple<T, Others...>{Detail::As<T>(values->Get()), Detail::As<Others>((++values)->Get())...});
    }

    Detail::Source _source;
};

/// An observable with a current value, which a subscriber hears at once. Owners hand out their variables as this.
template <class T>
class IReadableData : public IObservable<T> {
public:
    explicit IReadableData(const Detail::Source& source) : IObservable<T>(source) {}

    T Value() const { return Detail::As<T>(this->Erased().Read().Get()); }

    /// The result is readable too. Nothing is cached: each read calls `transform`.
    template <class F>
    IReadableData<Detail::ResultOf<F, T>> Map(F transform) const {
        return IReadableData<Detail::ResultOf<F, T>>(this->Mapped(std::move(transform)));
    }
};

template <class First, class... Others>
IObservable<std::tuple<First, Others...>> CombineLatest(
    const IObservable<First>& first, const IObservable<Others>&... others) {
    return first.CombineLatest(others...);
}

/// A readable computed by `transform` from the current values of `parents`.
template <class F, class... Parents>
auto MappedReadableData(F transform, const IReadableData<Parents>&... parents) {
    return IReadableData<std::tuple<Parents...>>(CombineLatest(parents...).Erased())
        .Map([transform = std::move(transform)](
                 const std::tuple<Parents...>& values) mutable { return std::apply(transform, values); });
}

namespace Observable {

/// A constant: every subscriber hears it once, at once.
template <class T>
IReadableData<Detail::Stored<T>> Just(T value) {
    using Value = Detail::Stored<T>;
    return IReadableData<Value>(Detail::Source::Just(Detail::Own(new Value(std::move(value)))));
}

template <class T>
IObservable<T> Never() {
    return {};
}

} // namespace Observable

} // namespace Orvak::Pelto
