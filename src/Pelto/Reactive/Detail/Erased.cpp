/*
 * Forwards to a shared_ptr: copies share one object, destroy runs with the last, a default Box
 * yields null.
 */
#include "Pelto/Reactive/Detail/Erased.h"

namespace Orvak::Pelto::Detail {

Box::Box() = default;
Box::Box(void* object, void (*destroy)(void*)) : _object(object, destroy) {}
Box::Box(const Box&) = default;
Box& Box::operator=(const Box&) = default;
Box::~Box() = default;

void* Box::Get() const {
    return _object.get();
}

} // namespace Orvak::Pelto::Detail
