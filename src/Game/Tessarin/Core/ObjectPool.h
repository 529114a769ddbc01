#pragma once

#include "Engine/Scene/Object.h"

#include <deque>

namespace Orvak::Tessarin {

/// Keeps inactive copies of one template and hands them out again, longest idle first. It never refuses.
class ObjectPool final : public Engine::Component {
public:
    /// Makes a copy out of an empty object.
    using Template = std::function<void(Engine::Object&)>;

    explicit ObjectPool(Template objectTemplate, int initialSize = 0)
        : _template(std::move(objectTemplate)), _initialSize(initialSize) {}

    /// A pool on a new child of `parent`. Its copies are called `name`.
    static ObjectPool& Create(Engine::Object& parent, std::string name, Template objectTemplate, int initialSize = 0);

    /// Creates the initial copies in advance.
    void Initialize();

    /// The caller may move the copy anywhere in the scene, but must not destroy it.
    Engine::Object& GetObject();

    template <class T>
    T& Get() {
        return *GetObject().Get<T>();
    }

    /// Pooled children of `object` go back to their own pools. Returning a copy twice does nothing.
    void ReturnObject(Engine::Object& object);

    /// Takes back every copy that is out.
    void Reset();

private:
    Engine::Object& CreateCopy();

    Template _template;
    int _initialSize;
    std::vector<Engine::Handle<Engine::Object>> _copies;
    std::deque<Engine::Object*> _instances;
};

/// Marks a copy and points back to its pool.
class PooledObject final : public Engine::Component {
public:
    explicit PooledObject(ObjectPool& pool) : _pool(pool) {}

    [[nodiscard]] ObjectPool& Pool() const { return _pool; }

private:
    friend class ObjectPool;

    ObjectPool& _pool;
    bool _isOut = false;
};

/// `object` must have come from a pool.
void ReturnToPool(Engine::Object& object);

/// Returns its object to the pool `delay` seconds after each activation.
class AutoKillPooled final : public Engine::Component {
public:
    explicit AutoKillPooled(float delay = 2) : _delay(delay) {}

private:
    void OnEnabled() override;

    float _delay;
};

} // namespace Orvak::Tessarin
