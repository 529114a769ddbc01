#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvak::Ui {
class Element;
}

namespace Orvak::Engine {

class Drawable;
class Scene;

/// A node of the scene graph: a name, a transform, components and children. The scene owns it.
///
/// Positions are world units, except under a canvas: there local positions are offsets in canvas units from where the
/// layout put the object, and `Position` is in screen pixels.
class Object final : public Tracked {
public:
    /// A new object at the top of the current scene.
    static Object& Create(std::string name);
    Object& CreateChild(std::string name);
    ~Object();

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Takes effect at the end of the frame, for the whole subtree.
    void Destroy();
    void Destroy(float afterSeconds);
    void DestroyChildren();
    [[nodiscard]] bool IsBeingDestroyed() const { return _doomed; }

    /// Lets a top-level object outlive scene loads.
    void KeepAcrossScenes() { _kept = true; }

    [[nodiscard]] bool IsActive() const { return _active; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Null for a top-level object.
    [[nodiscard]] Object* Parent() const;
    /// Becomes the last child of `parent`, or a top-level object. Keeps its local transform.
    void SetParent(Object* parent);
    void SetParentKeepingPosition(Object* parent);

    /// A live view: walk a copy when the loop adds, moves or reparents children.
    [[nodiscard]] std::span<Object* const> Children() const { return _children; }
    void SetSiblingIndex(int index);

    /// The first descendant of that name, active or not.
    [[nodiscard]] Object* Find(std::string_view name) const;
    [[nodiscard]] bool IsInside(const Object& ancestor) const;

    [[nodiscard]] Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position);
    /// Degrees, counter-clockwise.
    [[nodiscard]] float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    [[nodiscard]] Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }

    [[nodiscard]] Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);
    [[nodiscard]] const Affine& LocalToWorld() const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }

    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// Looks at this object, then upwards.
    template <class T>
    [[nodiscard]] T* FindInParents() const {
        for (const Object* object = this; object; object = object->_parent)
            if (T* match = object->Get<T>()) return match;
        return nullptr;
    }

    /// Looks at this object, then depth first at its descendants, active or not.
    template <class T>
    [[nodiscard]] T* FindInChildren() const {
        T* match = Get<T>();
        for (std::size_t i = 0; !match && i < _children.size(); ++i) match = _children[i]->FindInChildren<T>();
        return match;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> FindAllInChildren() const {
        std::vector<T*> matches;
        ForEachInSubtree([&](const Object& object) {
            if (T* match = object.Get<T>()) matches.push_back(match);
        });
        return matches;
    }

    /// The object's rectangle in a canvas, if it has one.
    [[nodiscard]] Ui::Element* Element() const { return _element; }
    [[nodiscard]] std::span<Drawable* const> Drawables() const { return _drawables; }

private:
    friend class Component;
    friend class Scene;
    friend class Ui::Element;

    Object(Scene& scene, std::string name);

    Component& Adopt(std::unique_ptr<Component> component);
    void ForEachInSubtree(const std::function<void(const Object&)>& visit) const;
    void Detach();
    void RefreshActive();
    void NotifyChildrenChanged();
    void NotifyDestroyed();
    void InvalidateTransform();
    void SetLayoutOrigin(Vec2 origin);

    Scene& _scene;
    std::string _name;
    Object* _parent = nullptr;
    std::vector<Object*> _children; // Owned.
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Drawable*> _drawables;
    Ui::Element* _element = nullptr;

    Vec2 _layoutOrigin;
    Vec2 _position;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    mutable Affine _localToWorld;
    mutable bool _transformStale = true;

    bool _active = true;
    bool _activeInHierarchy = true;
    bool _kept = false;
    bool _doomed = false;
    bool _destroyed = false;
};

} // namespace Orvak::Engine
