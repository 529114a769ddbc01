/*
 * Keeps the object tree consistent: ownership of children and components, activity inherited from
 * above, and cached world transforms. Destruction is only queued here; the scene later runs
 * `SetActive(false)`, `NotifyDestroyed`, `Detach` and `delete`, in that order. The scene's hidden
 * root has no parent, so methods that use `_parent` unchecked are for the objects below it.
 */
#include "Engine/Scene/Object.h"

#include "Base/Runtime.h"
#include "Engine/Scene/Drawable.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"

// Callbacks may add components and children, so the loops that call them go by index or over a copy.

namespace Orvak::Engine {

Object::Object(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)) {}

// Handles expire first, so they read null while children and components are torn down. The
// parent's list is not touched, which is why `Detach` has to come before `delete`.
Object::~Object() {
    ExpireHandles();
    for (Object* child : std::exchange(_children, {})) delete child;
    while (!_components.empty()) {
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

Object& Object::Create(std::string name) {
    return Scene::Current()._root->CreateChild(std::move(name));
}

Object& Object::CreateChild(std::string name) {
    Object& child = *_children.emplace_back(new Object(_scene, std::move(name)));
    child._parent = this;
    child._activeInHierarchy = _activeInHierarchy;
    NotifyChildrenChanged();
    return child;
}

void Object::Destroy() {
    if (!std::exchange(_doomed, true)) _scene._doomed.emplace_back(this);
}

// `_doomed` stays false until the time comes. The entry holds a handle, so an object that dies
// earlier leaves a null one to be swept.
void Object::Destroy(float afterSeconds) {
    _scene._delayedDooms.push_back({this, Time::SinceStart() + afterSeconds});
}

void Object::DestroyChildren() {
    for (Object* child : _children) child->Destroy();
}

// Descendants need not have been queued themselves, so they get `_doomed` here, and a later
// `Destroy` on them does nothing. A child that a callback moved elsewhere is skipped.
void Object::NotifyDestroyed() {
    _doomed = true;
    if (std::exchange(_destroyed, true)) return;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Guarded([&] { _components[i]->OnDestroyed(); });
        _components[i]->StopAllRoutines();
    }
    for (Object* child : std::vector(_children))
        if (child->_parent == this) child->NotifyDestroyed();
}

void Object::SetActive(bool active) {
    if (_active == active || _destroyed) return;
    _active = active;
    RefreshActive();
    if (_parent) _parent->NotifyChildrenChanged();
}

void Object::RefreshActive() {
    const bool active = _active && _parent->_activeInHierarchy;
    // The state below depends on this one and the children's own flags, so if it is unchanged the
    // walk can stop.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (!_activeInHierarchy) _components[i]->StopAllRoutines();
        _components[i]->RefreshRunning();
    }
    for (Object* child : std::vector(_children)) child->RefreshActive();
}

Object* Object::Parent() const {
    return _parent == _scene._root.get() ? nullptr : _parent;
}

void Object::Detach() {
    std::erase(_parent->_children, this);
    _parent->NotifyChildrenChanged();
}

void Object::SetParent(Object* parent) {
    if (!parent) parent = _scene._root.get();
    if (parent == _parent) return;
    // Checked before `Detach`, so a throw leaves the tree as it was. `IsInside` counts the object
    // itself, which rules out becoming its own parent.
    if (parent->IsInside(*this)) throw std::logic_error("An object cannot become a child of its own subtree.");
    Detach();
    _parent = parent;
    parent->_children.push_back(this);
    InvalidateTransform();
    RefreshActive();
    parent->NotifyChildrenChanged();
}

void Object::SetParentKeepingPosition(Object* parent) {
    const Vec2 position = Position();
    SetParent(parent);
    SetPosition(position);
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = _parent->_children;
    // The index is the final one: moving A of A, B, C to 2 leaves B, C and inserts behind them. An
    // index of 9 is clamped to 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[static_cast<std::size_t>(index)] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    _parent->NotifyChildrenChanged();
}

void Object::NotifyChildrenChanged() {
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnChildrenChanged();
}

Object* Object::Find(std::string_view name) const {
    for (Object* child : _children) {
        if (child->_name == name) return child;
        if (Object* match = child->Find(name)) return match;
    }
    return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

void Object::ForEachInSubtree(const std::function<void(const Object&)>& visit) const {
    visit(*this);
    for (const Object* child : _children) child->ForEachInSubtree(visit);
}

void Object::SetLocalPosition(Vec2 position) {
    if (std::exchange(_position, position) != position) InvalidateTransform();
}

void Object::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) InvalidateTransform();
}

void Object::SetScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) InvalidateTransform();
}

void Object::SetLayoutOrigin(Vec2 origin) {
    if (std::exchange(_layoutOrigin, origin) != origin) InvalidateTransform();
}

void Object::SetPosition(Vec2 position) {
    // The layout origin is taken off because `LocalToWorld` adds it again. With an unrotated
    // parent at x = 100, scale 2, and a layout origin of 5, a target of 140 is 20 in the parent,
    // so the local x becomes 15.
    SetLocalPosition(_parent->LocalToWorld().Inverse().Point(position) - _layoutOrigin);
}

// Ancestors are brought up to date first, so a fresh object never sits below a stale one;
// `InvalidateTransform` relies on that to stop early.
const Affine& Object::LocalToWorld() const {
    if (std::exchange(_transformStale, false) && _parent)
        _localToWorld = _parent->LocalToWorld() * Affine::From(_layoutOrigin + _position, _rotation, _scale);
    return _localToWorld;
}

void Object::InvalidateTransform() {
    // Below a stale object everything is stale already.
    if (std::exchange(_transformStale, true)) return;
    for (Object* child : _children) child->InvalidateTransform();
}

Component& Object::Adopt(std::unique_ptr<Component> owned) {
    Component& component = *_components.emplace_back(std::move(owned));
    // Set before `OnCreated`, which may already need its owner. The component lives on the heap,
    // so the reference survives further additions.
    component._owner = this;
    if (auto* drawable = dynamic_cast<Drawable*>(&component)) _drawables.push_back(drawable);
    Guarded([&] { component.OnCreated(); });
    component._created = true;
    component.RefreshRunning();
    return component;
}

} // namespace Orvak::Engine
