/*
 * Runs the passes over the object tree: loading scenes, starting, updating and destroying.
 * Requests made by callbacks gather in lists and are carried out by a later pass or a further turn
 * of the current one. The lists hold handles, so an entry whose target has died reads null and is
 * skipped or swept.
 */
#include "Engine/Scene/Scene.h"

#include "Base/Runtime.h"
#include "Engine/Scene/Time.h"

#include <filesystem>

namespace Orvak::Engine {

Scene::Scene() : _root(new Object(*this, {})) {}

Scene::~Scene() = default;

void Scene::Register(std::string name, Builder builder) {
    _builders[std::move(name)] = std::move(builder);
}

void Scene::Load(std::string_view nameOrPath) {
    std::string name = std::filesystem::path(nameOrPath).stem().string();
    if (!_builders.contains(name)) throw std::invalid_argument(fmt::format("There is no scene \"{}\".", nameOrPath));
    // An unknown name throws at once, not at the next frame. A second call before then replaces
    // the first.
    _pendingName = std::move(name);
}

void Scene::LoadPendingScene() {
    if (!_pendingName) return;
    // Taken out before building, so a `Load` called by the builder stays pending instead of being
    // lost.
    const std::string name = *std::exchange(_pendingName, std::nullopt);
    for (Object* object : TopLevelObjects())
        if (!object->_kept) object->Destroy();
    DestroyDoomedObjects();
    _name = name;
    Guarded(_builders.at(name));
    Guarded([&] { Loaded(name); });
}

void Scene::Enlist(Component& component) {
    // `_starting` may hold a component twice; `_started` keeps `Start` to one call. `_listed` does
    // the same for `_updating`.
    if (!component._started) _starting.emplace_back(&component);
    if ((component._updates || component._fixedUpdates) && !std::exchange(component._listed, true))
        _updating.emplace_back(&component);
}

void Scene::StartComponents() {
    // Repeats so that components added by a `Start` are started in the same pass. One that is not
    // running is dropped and must be enlisted again.
    while (!_starting.empty()) {
        for (const auto& component : std::exchange(_starting, {}))
            if (component && component->_running && !std::exchange(component->_started, true))
                Guarded([&] { component->Start(); });
    }
}

// Both loops go by index: the list grows while they run, and what joins has not started yet.

void Scene::FixedUpdateComponents() {
    for (std::size_t i = 0; i < _updating.size(); ++i) {
        Component* component = _updating[i].Get();
        if (component && component->_fixedUpdates && component->_running && component->_started)
            Guarded([&] { component->FixedUpdate(); });
    }
}

void Scene::UpdateComponents() {
    for (std::size_t i = 0; i < _updating.size(); ++i) {
        Component* component = _updating[i].Get();
        if (component && component->_updates && component->_running && component->_started)
            Guarded([&] { component->Update(); });
    }
    // Clearing `_listed` along with the entry lets `Enlist` add the component again when it
    // resumes.
    std::erase_if(_updating, [](const Handle<Component>& handle) {
        Component* component = handle.Get();
        if (component) component->_listed = component->_running && (component->_updates || component->_fixedUpdates);
        return !component || !component->_listed;
    });
}

void Scene::ForEachRunningComponent(const std::function<void(Component&)>& visit) {
    // Visits may change the tree, so they work from a copy of handles and check each again.
    std::vector<Handle<Component>> components;
    _root->ForEachInSubtree([&](const Object& object) {
        for (const auto& component : object._components) components.emplace_back(component.get());
    });
    for (const auto& component : components)
        if (component && component->_running) Guarded([&] { visit(*component); });
}

void Scene::DestroyDoomedObjects() {
    std::erase_if(_delayedDooms, [](const Doom& doom) {
        const bool due = doom.time <= Time::SinceStart();
        if (due && doom.object) doom.object->Destroy();
        return due || !doom.object;
    });

    // Everything doomed together hears of its end before any of it is freed, so farewells may still use each other.
    std::vector<Handle<Object>> notified;
    // Callbacks may doom more objects, which the next turn picks up. Null handles are swept
    // because the loop uses them unchecked.
    while (!_doomed.empty()) {
        for (const auto& object : std::exchange(_doomed, {})) {
            object->SetActive(false);
            object->NotifyDestroyed();
            notified.push_back(object);
        }
        std::erase(_doomed, Handle<Object>());
    }
    if (notified.empty()) return;

    _routines.DropStopped();
    for (const auto& handle : notified) {
        // An object doomed together with its ancestor may have been freed with it, and then its
        // handle is null.
        if (Object* object = handle.Get()) {
            object->Detach();
            delete object;
        }
    }
    std::erase(_doomed, Handle<Object>());
}

void Scene::DestroyAll() {
    // Farewells may create new top-level objects, hence the loop.
    while (!TopLevelObjects().empty()) {
        _root->DestroyChildren();
        DestroyDoomedObjects();
    }
}

} // namespace Orvak::Engine
