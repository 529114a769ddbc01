#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

/// The reactive templates are instantiated in nearly every file, so they only wrap values and functions in these
/// untyped forms; the machinery behind them is compiled once.
namespace Orvak::Pelto::Detail {

/// Shared ownership of an object of any type.
class Box final {
public:
    Box();
    Box(void* object, void (*destroy)(void*));
    Box(const Box&);
    Box& operator=(const Box&);
    ~Box();

    void* Get() const;

private:
    std::shared_ptr<void> _object;
};

template <class T>
void Delete(void* object) {
    delete static_cast<T*>(object);
}

template <class T>
Box Own(T* object) {
    return Box(static_cast<void*>(object), &Delete<T>);
}

template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

template <class T>
Box Copy(const void* value) {
    return Own(new T(As<T>(value)));
}

template <class T>
bool Equal(const void* a, const void* b) {
    return As<T>(a) == As<T>(b);
}

using Copier = Box (*)(const void*);
using Comparer = bool (*)(const void*, const void*);

template <class Result>
struct Function {
    Box closure;
    Result (*call)(void* closure, const void* value);

    Result operator()(const void* value) const { return call(closure.Get(), value); }
};

using Callback = Function<void>;
using Predicate = Function<bool>;
using Transform = Function<Box>;

/// Hands `value` to `function` in the form that it takes: whole, not at all, or as the elements of a tuple.
template <class F, class T>
decltype(auto) Call(F& function, const T& value) {
    constexpr bool TakesValue = requires { function(value); };
    if constexpr (std::is_member_pointer_v<F>) {
        return std::mem_fn(function)(value);
    } else if constexpr (!TakesValue && requires { function(); }) {
        return function();
    } else if constexpr (!TakesValue && requires { std::tuple_size<T>::value; }) {
        return std::apply(function, value);
    } else {
        return function(value); // Where it does not fit either, lets the compiler say why.
    }
}

/// What is kept of a result or an argument: a value, and a string in place of a literal.
template <class T>
using Stored = std::conditional_t<std::is_same_v<std::decay_t<T>, const char*>, std::string, std::decay_t<T>>;

template <class F, class T>
using ResultOf = Stored<decltype(Call(std::declval<F&>(), std::declval<const T&>()))>;

template <class Result, class F, class T>
Result CallErased(void* closure, const void* value) {
    return static_cast<Result>(Call(*static_cast<F*>(closure), As<T>(value)));
}

template <class Output, class F, class T>
Box CallAndBox(void* closure, const void* value) {
    return Own(new Output(Call(*static_cast<F*>(closure), As<T>(value))));
}

} // namespace Orvak::Pelto::Detail
