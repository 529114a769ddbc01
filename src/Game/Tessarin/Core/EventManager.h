#pragma once

#include <algorithm>
#include <vector>

namespace Orvak::Tessarin {

template <class T>
class IEventListener {
public:
    virtual void HandleEvent(const T& event) = 0;

protected:
    ~IEventListener() = default;
};

/// A typed, synchronous event bus: the type of an event is its channel. Listeners are called in the order of their
/// registration, and must leave before they die.
class EventManager final {
public:
    template <class T>
    static void RegisterListener(IEventListener<T>& listener) {
        RegisteredListeners<T>.push_back(&listener);
    }

    template <class T>
    static void UnregisterListener(IEventListener<T>& listener) {
        auto& listeners = RegisteredListeners<T>;
        if (const auto found = std::ranges::find(listeners, &listener); found != listeners.end())
            listeners.erase(found);
    }

    /// A handler must not add or remove a listener of the event that it is handling.
    template <class T>
    static void RaiseEvent(const T& event) {
        for (auto* listener : RegisteredListeners<T>) listener->HandleEvent(event);
    }

private:
    template <class T>
    static inline std::vector<IEventListener<T>*> RegisteredListeners;
};

/// A listener that is on the bus for exactly as long as it lives.
template <class T>
class EventListener : public IEventListener<T> {
public:
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

protected:
    EventListener() { EventManager::RegisterListener<T>(*this); }
    ~EventListener() { EventManager::UnregisterListener<T>(*this); }
};

} // namespace Orvak::Tessarin
