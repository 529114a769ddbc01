/*
 * Cycles copies through a queue: GetObject takes from the front and ReturnObject appends at the
 * back. `_copies` holds a handle to each copy made, which lets Reset reach those that are out.
 */
#include "Game/Tessarin/Core/ObjectPool.h"

namespace Orvak::Tessarin {

using Engine::Object;

ObjectPool& ObjectPool::Create(Object& parent, std::string name, Template objectTemplate, int initialSize) {
    const auto named = [name, build = std::move(objectTemplate)](Object& copy) {
        copy.SetName(name);
        build(copy);
    };
    return parent.CreateChild(name + "Pool").Add<ObjectPool>(named, initialSize);
}

void ObjectPool::Initialize() {
    for (int i = 0; i < _initialSize; ++i) _instances.push_back(&CreateCopy());
}

Object& ObjectPool::GetObject() {
    if (_instances.empty()) _instances.push_back(&CreateCopy());
    Object& copy = *_instances.front();
    _instances.pop_front();
    copy.Get<PooledObject>()->_isOut = true;
    copy.SetActive(true);
    return copy;
}

void ObjectPool::ReturnObject(Object& object) {
    // Clearing the flag first stops a second return from queueing the copy twice, which would hand
    // it to two users.
    if (!std::exchange(object.Get<PooledObject>()->_isOut, false)) return;

    // The loop needs a snapshot, because a returned child gets a new parent and so leaves the
    // list.
    const std::vector children(object.Children().begin(), object.Children().end());
    for (Object* child : children) {
        if (child->Get<PooledObject>()) ReturnToPool(*child);
    }
    object.SetActive(false);
    if (object.Parent() != &Owner()) object.SetParent(&Owner());
    _instances.push_back(&object);
}

void ObjectPool::Reset() {
    for (const auto& copy : _copies) {
        // Copies that are already idle pass through here too and are skipped by their flag.
        if (copy) ReturnObject(*copy);
    }
}

Object& ObjectPool::CreateCopy() {
    Object& copy = Owner().CreateChild("Copy");
    copy.SetActive(false);
    copy.Add<PooledObject>(*this);
    _template(copy);
    _copies.emplace_back(&copy);
    return copy;
}

void ReturnToPool(Object& object) {
    object.Get<PooledObject>()->Pool().ReturnObject(object);
}

void AutoKillPooled::OnEnabled() {
    After(_delay, [this] { ReturnToPool(Owner()); });
}

} // namespace Orvak::Tessarin
