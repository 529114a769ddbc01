#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Orvak {

/// Names a handler of an event. Zero names none.
using HandlerId = std::uint64_t;

namespace detail {

struct Handler {
    HandlerId id = 0;
    bool removed = false;
};

/// The part of an event that does not depend on its arguments.
class HandlerList final {
public:
    HandlerId Add(std::shared_ptr<Handler> handler);
    void Remove(HandlerId id);
    void Clear();
    [[nodiscard]] const std::vector<std::shared_ptr<Handler>>& Handlers() const { return _handlers; }

private:
    std::vector<std::shared_ptr<Handler>> _handlers;
    HandlerId _lastId = 0;
};

} // namespace detail

/// Removes its handler when it is destroyed or assigned over. It may outlive the event.
class [[nodiscard]] Connection final {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::HandlerList> list, HandlerId id) : _list(std::move(list)), _id(id) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { Disconnect(); }

    void Disconnect();
    [[nodiscard]] bool IsConnected() const { return !_list.expired(); }

private:
    std::weak_ptr<detail::HandlerList> _list;
    HandlerId _id = 0;
};

/// A list of callbacks, called in the order they were added. Main thread only.
///
/// A handler may do anything, even destroy the event. One added during a call is first called by the next; one removed
/// during a call is not called any more. An exception from a handler ends the call and reaches the caller.
template <class... Args>
class Event final {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// An empty callback is ignored.
    HandlerId Add(Callback callback) {
        if (!_list) _list = std::make_shared<detail::HandlerList>();
        return callback ? _list->Add(std::make_shared<Handler>(Handler{{}, std::move(callback)})) : 0;
    }

    Connection Connect(Callback callback) {
        const HandlerId id = Add(std::move(callback));
        return {_list, id};
    }

    void Remove(HandlerId id) {
        if (_list) _list->Remove(id);
    }

    void Clear() {
        if (_list) _list->Clear();
    }

    [[nodiscard]] bool IsEmpty() const { return !_list || _list->Handlers().empty(); }

    void operator()(Args... args) const {
        if (IsEmpty()) return;
        // Keeping the list lets connections still be cut if a handler destroys the event.
        const auto list = _list;
        const auto handlers = list->Handlers();
        for (const auto& handler : handlers) {
            if (!handler->removed) static_cast<const Handler&>(*handler).callback(args...);
        }
    }

private:
    struct Handler : detail::Handler {
        Callback callback;
    };

    std::shared_ptr<detail::HandlerList> _list;
};

} // namespace Orvak
