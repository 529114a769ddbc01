#pragma once

#include <concepts>
#include <memory>

namespace Orvak::Engine {

/// Base of everything that a `Handle` can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() { ExpireHandles(); }
    void ExpireHandles() { *_alive = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

namespace detail {
[[noreturn]] void ThrowNullHandle();
}

/// Points at an object or component without owning it, and turns null when that is destroyed. Using a null handle
/// throws. A handle can be stored and tested where `T` is only declared.
template <class T>
class Handle final {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _alive(target ? static_cast<const Tracked*>(target)->_alive : nullptr) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    [[nodiscard]] T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!Get()) detail::ThrowNullHandle();
        return *_target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<bool> _alive;
};

} // namespace Orvak::Engine
