#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routines.h"

#include <functional>
#include <map>
#include <optional>

namespace Orvak::Engine {

/// All objects of the run, and the named scenes that can replace them.
class Scene final {
public:
    /// Creates the objects of a scene with `Object::Create`.
    using Builder = std::function<void()>;

    Scene();
    ~Scene();
    static Scene& Current();

    void Register(std::string name, Builder builder);

    /// At the start of the next frame, destroys every object that is not kept and builds the scene. A path such as
    /// "Assets/Scenes/Home.scene" stands for its file name without the extension.
    void Load(std::string_view nameOrPath);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] std::span<Object* const> TopLevelObjects() const { return _root->Children(); }

    [[nodiscard]] Object* Find(std::string_view name) const { return _root->Find(name); }

    template <class T>
    [[nodiscard]] T* Find() const {
        return _root->FindInChildren<T>();
    }

    template <class T>
    [[nodiscard]] std::vector<T*> FindAll() const {
        return _root->FindAllInChildren<T>();
    }

    /// Raised with the scene's name once its objects exist, before they start.
    Event<std::string> Loaded;

private:
    friend class Application;
    friend class Component;
    friend class Object;

    struct Doom {
        Handle<Object> object;
        double time;
    };

    void LoadPendingScene();
    void StartComponents();
    void FixedUpdateComponents();
    void UpdateComponents();
    void ForEachRunningComponent(const std::function<void(Component&)>& visit);
    void DestroyDoomedObjects();
    void DestroyAll();
    void Enlist(Component& component);

    Routines _routines;
    std::unique_ptr<Object> _root;
    std::string _name;
    std::optional<std::string> _pendingName;
    std::map<std::string, Builder, std::less<>> _builders;
    std::vector<Handle<Component>> _starting;
    std::vector<Handle<Component>> _updating;
    std::vector<Handle<Object>> _doomed;
    std::vector<Doom> _delayedDooms;
};

} // namespace Orvak::Engine
