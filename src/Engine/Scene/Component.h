#pragma once

#include "Base/Task.h"
#include "Engine/Scene/Handle.h"

#include <functional>
#include <vector>

namespace Orvak::Engine {

class Object;

/// A piece of behaviour on a scene object. Create one with `Object::Add`; the constructor runs before the component
/// has an object, so it only stores its arguments and `OnCreated` does the rest.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    [[nodiscard]] Object& Owner() const { return *_owner; }

    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the hierarchy.
    [[nodiscard]] bool IsRunning() const { return _running; }

    /// Ties a coroutine to this component: it ends, wherever it waits, when the object is deactivated or destroyed.
    /// `Abandon` on the result stops it earlier.
    Task<> StartRoutine(Task<> routine);

    /// A routine that waits and then calls `action`.
    Task<> After(float seconds, std::function<void()> action);

    /// Ends every routine, and every other coroutine that is in one of this component's waits.
    void StopAllRoutines();

    // The waits of routines. None of them ends once the routines are stopped, so `this` is safe after each.
    Task<> Seconds(float seconds);
    Task<> RealSeconds(float seconds); ///< Ignores the time scale.
    Task<> NextFrame();
    Task<> EndOfFrame();
    Task<> WaitWhile(std::function<bool()> condition); ///< Asks now, and then once a frame.

protected:
    Component() = default;

    /// Called at once when the component is added, also to an inactive object.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Called once, before the first `Update`.
    virtual void Start() {}
    virtual void OnDisabled() {}
    /// Called at the end of the frame of `Object::Destroy`, while the whole subtree still exists.
    virtual void OnDestroyed() {}
    /// A child of the object came, went, moved among its siblings or was switched on or off.
    virtual void OnChildrenChanged() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Application;
    friend class Object;
    friend class Routines;
    friend class Scene;

    // Override these freely. The defaults take the component off the scene's lists, so that it costs nothing per frame.
    virtual void Update() { _updates = false; }
    virtual void FixedUpdate() { _fixedUpdates = false; }

    void RefreshRunning();

    Object* _owner = nullptr;
    std::vector<Task<>> _routines;
    unsigned _routineEpoch = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _listed = false;
    bool _updates = true;
    bool _fixedUpdates = true;
};

} // namespace Orvak::Engine
