/*
 * Parks the waits of routines as task sources and completes them when their phase comes round and
 * their condition holds.
 */
#include "Engine/Scene/Routines.h"

#include "Base/Runtime.h"
#include "Engine/Scene/Component.h"

namespace Orvak::Engine {

bool Routines::Waiter::IsStopped() const {
    // The null test must come first, as using a null handle throws. A wait made at epoch 3 is
    // stopped once the component's epoch is 4.
    return !component || component->_routineEpoch != epoch;
}

Task<> Routines::Wait(Component& component, Phase phase, std::function<bool()> isOver) {
    _waiters.push_back({&component, component._routineEpoch, phase, std::move(isOver), {}});
    return _waiters.back().source.GetTask();
}

void Routines::Resume(Phase phase) {
    // Resumed routines add new waits, which belong behind the ones that remain.
    std::vector<Waiter> remaining;
    // The list is taken out first, so a routine that waits again for this phase is not resumed
    // twice in one run.
    for (Waiter& waiter : std::exchange(_waiters, {})) {
        if (waiter.IsStopped()) continue;
        Guarded([&] {
            if (waiter.phase == phase && (!waiter.isOver || waiter.isOver())) {
                waiter.source.TrySetResult();
            } else {
                remaining.push_back(std::move(waiter));
            }
        });
    }
    _waiters.insert(_waiters.begin(), std::move_iterator(remaining.begin()), std::move_iterator(remaining.end()));
}

void Routines::DropStopped() {
    std::vector<Waiter> all = std::exchange(_waiters, {});
    for (Waiter& waiter : all)
        if (!waiter.IsStopped()) _waiters.push_back(std::move(waiter));
}

} // namespace Orvak::Engine
