#pragma once

#include "Platform/Listener.h"
#include "Sandbox/State/Tree.h"

#include <functional>

namespace Orvak::Sandbox {

/// The listeners of one tree. Each is refreshed on a later frame: once at first, then after writes that touch its path.
class Watchers final {
public:
    /// `isStopped` turns true if the listener is stopped during the refresh.
    using Refresh = std::function<void(const bool& isStopped)>;

    explicit Watchers(Tree& tree);

    Platform::Listener Add(std::string path, Refresh refresh);
    /// Changes made during a pause are reported when it ends.
    void SetPaused(bool paused);

private:
    struct Watcher {
        std::string path;
        Refresh refresh;
        bool isStale = true;
        bool isStopped = false;
    };

    void Schedule();
    void RefreshStale();

    Connection _changes;
    std::vector<std::weak_ptr<Watcher>> _watchers;
    bool _isPaused = false;
    bool _isScheduled = false;
};

} // namespace Orvak::Sandbox
