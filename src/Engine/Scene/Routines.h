#pragma once

#include "Base/Task.h"
#include "Engine/Scene/Handle.h"

#include <functional>
#include <vector>

namespace Orvak::Engine {

class Component;

/// The waits of components' routines. A wait whose component stopped its routines is dropped, which abandons whoever
/// awaits it.
class Routines final {
public:
    enum class Phase { AfterUpdate, EndOfFrame };

    /// Ends in the first run of `phase` in which `isOver` is empty or true.
    Task<> Wait(Component& component, Phase phase, std::function<bool()> isOver);
    void Resume(Phase phase);
    void DropStopped();

private:
    struct Waiter {
        Handle<Component> component;
        unsigned epoch = 0;
        Phase phase = Phase::AfterUpdate;
        std::function<bool()> isOver;
        TaskSource<> source;

        [[nodiscard]] bool IsStopped() const;
    };

    std::vector<Waiter> _waiters;
};

} // namespace Orvak::Engine
