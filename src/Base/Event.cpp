#include "Base/Event.h"

#include <algorithm>
#include <utility>

namespace Orvak {
namespace detail {

HandlerId HandlerList::Add(std::shared_ptr<Handler> handler) {
    handler->id = ++_lastId;
    _handlers.push_back(std::move(handler));
    return _lastId;
}

void HandlerList::Remove(HandlerId id) {
    const auto found = std::ranges::find(_handlers, id, &Handler::id);
    if (found == _handlers.end()) return;
    // Released last, because what the callback captured may use this list as it is destroyed.
    const auto handler = std::move(*found);
    handler->removed = true;
    _handlers.erase(found);
}

void HandlerList::Clear() {
    for (const auto& handler : std::exchange(_handlers, {})) handler->removed = true;
}

} // namespace detail

Connection& Connection::operator=(Connection&& other) noexcept {
    Connection previous(std::move(other));
    std::swap(_list, previous._list);
    std::swap(_id, previous._id);
    return *this;
}

void Connection::Disconnect() {
    if (const auto list = std::exchange(_list, {}).lock()) list->Remove(_id);
}

} // namespace Orvak
