/*
 * Turns tree changes into deferred refreshes: a change marks the watchers it touches as stale, and
 * a single posted pass refreshes them later, so several writes before that pass cost a watcher one
 * refresh.
 */
#include "Sandbox/Cloud/Watchers.h"

#include "Base/Runtime.h"

namespace Orvak::Sandbox {

Watchers::Watchers(Tree& tree) {
    _changes = tree.Changed.Connect([this](const std::string& path, const Dynamic&) {
        for (const auto& entry : _watchers) {
            const auto watcher = entry.lock();
            // Checked in both directions: a write to "a/b" concerns a watcher of "a" as well as
            // one of "a/b/c".
            if (!watcher || !(Tree::IsWithin(path, watcher->path) || Tree::IsWithin(watcher->path, path))) continue;
            watcher->isStale = true;
            Schedule();
        }
    });
}

Platform::Listener Watchers::Add(std::string path, Refresh refresh) {
    auto watcher = std::make_shared<Watcher>(Watcher{std::move(path), std::move(refresh)});
    _watchers.push_back(watcher);
    Schedule();
    // The listener owns the watcher through its deleter, which also tells a refresh under way to stop.
    return Platform::Listener(std::shared_ptr<void>(watcher.get(), [watcher](void*) { watcher->isStopped = true; }));
}

void Watchers::SetPaused(bool paused) {
    _isPaused = paused;
    Schedule();
}

void Watchers::Schedule() {
    if (!std::exchange(_isScheduled, true)) Runtime::Current().Post([this] { RefreshStale(); });
}

void Watchers::RefreshStale() {
    _isScheduled = false;
    std::erase_if(_watchers, [](const auto& entry) { return entry.expired(); });
    // Loops over a copy, because a refresh may add a watcher and so reallocate the list.
    for (const auto& entry : std::vector(_watchers)) {
        const auto watcher = entry.lock();
        // A pause leaves the stale flag set, so the pass posted by SetPaused(false) still finds
        // it.
        if (watcher && !_isPaused && std::exchange(watcher->isStale, false))
            Guarded([&] { watcher->refresh(watcher->isStopped); });
    }
}

} // namespace Orvak::Sandbox
