#include "Engine/Scene/Component.h"

#include "Base/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"

namespace Orvak::Engine {
namespace {

/// Sums of float frame times fall short of round numbers by a hair, which must not cost a whole frame.
constexpr double Tolerance = 1e-5;

/// True from the first later frame in which `clock` has advanced by `seconds`.
std::function<bool()> Elapsed(double (*clock)(), float seconds) {
    return [clock, due = clock() + seconds - Tolerance, frame = Time::FrameCount()] {
        return Time::FrameCount() > frame && clock() >= due;
    };
}

Task<> CallAfter(Task<> wait, std::function<void()> action) {
    co_await wait;
    action();
}

} // namespace

void detail::ThrowNullHandle() {
    throw std::logic_error("The object behind this handle was destroyed or never set.");
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = _created && _enabled && _owner->IsActiveInHierarchy();
    if (std::exchange(_running, running) == running) return;
    if (running) _owner->_scene.Enlist(*this);
    Guarded([&] { running ? OnEnabled() : OnDisabled(); });
}

Task<> Component::StartRoutine(Task<> routine) {
    std::erase_if(_routines, [](const Task<>& known) { return !known.IsPending(); });
    if (!routine.IsPending()) return routine;
    _routines.push_back(routine);

    // A failure is logged only once the last handle has gone, so this one must not be kept past the routine's end.
    [](Handle<Component> self, Task<> started) -> Task<> {
        co_await started.WhenDone();
        if (self) std::erase_if(self->_routines, std::mem_fn(&Task<>::IsDone));
    }(this, routine);
    return routine;
}

Task<> Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(Seconds(seconds), std::move(action)));
}

void Component::StopAllRoutines() {
    ++_routineEpoch;
    for (const Task<>& routine : std::exchange(_routines, {})) routine.Abandon();
}

Task<> Component::Seconds(float seconds) {
    return _owner->_scene._routines.Wait(*this, Routines::Phase::AfterUpdate, Elapsed(Time::SinceStart, seconds));
}

Task<> Component::RealSeconds(float seconds) {
    return _owner->_scene._routines.Wait(
        *this, Routines::Phase::AfterUpdate, Elapsed(Time::UnscaledSinceStart, seconds));
}

Task<> Component::NextFrame() {
    return RealSeconds(0);
}

Task<> Component::EndOfFrame() {
    return _owner->_scene._routines.Wait(*this, Routines::Phase::EndOfFrame, {});
}

Task<> Component::WaitWhile(std::function<bool()> condition) {
    if (!condition()) return {};
    return _owner->_scene._routines.Wait(*this, Routines::Phase::AfterUpdate, std::not_fn(std::move(condition)));
}

} // namespace Orvak::Engine
