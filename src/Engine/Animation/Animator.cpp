#include "Engine/Animation/Animator.h"

#include "Base/Runtime.h"

#include <algorithm>

namespace Orvak::Engine {
namespace {

/// States without clips can lead to each other in a circle; the walk stops after this many.
constexpr int MostStatesAtOnce = 16;

} // namespace

Animator& Animator::AddState(std::string name, Clip clip, std::string next) {
    _states.push_back({std::move(name), std::move(clip), std::move(next)});
    if (_states.size() == 1 && IsRunning()) OnEnabled();
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    _transitions.push_back(std::move(transition));
    return *this;
}

void Animator::SetTrigger(const std::string& name) {
    _triggers.insert(name);
    TakeTransition(!_clip.IsActive());
}

void Animator::SetBool(const std::string& name, bool value) {
    if (value) {
        _flags.insert(name);
    } else {
        _flags.erase(name);
    }
    TakeTransition(!_clip.IsActive());
}

void Animator::Play(const std::string& state) {
    const auto found = std::ranges::find(_states, state, &State::name);
    if (found == _states.end()) throw std::invalid_argument("The animator has no state \"" + state + "\".");
    if (!IsRunning() || _nesting >= MostStatesAtOnce) return;

    // A copy: the old clip's callbacks below may change the states.
    const State entered = *found; // NOLINT(performance-unnecessary-copy-initialization)
    const unsigned visit = ++_visit;
    std::exchange(_clip, {}).Complete();
    // The old clip's callbacks may have sent the animator elsewhere.
    if (visit != _visit) return;

    _current = entered;
    if (entered.clip) _clip = entered.clip(Owner());
    _clip.OnLoop([self = Handle(this), visit] {
        if (self && self->_visit == visit) self->OnPassEnded();
    });
    if (_clip.IsActive()) {
        TakeTransition(false);
    } else {
        OnPassEnded();
    }
}

void Animator::OnEnabled() {
    if (!_states.empty()) Play(_states.front().name);
}

void Animator::OnDisabled() {
    ++_visit;
    std::exchange(_clip, {}).Rewind();
    _current = {};
    _triggers.clear();
}

void Animator::OnPassEnded() {
    if (TakeTransition(true) || _clip.IsActive()) return;
    // The first state is entered before the others have been added.
    if (std::ranges::count(_states, _current.next, &State::name) > 0) Follow(_current.next);
}

bool Animator::TakeTransition(bool atClipEnd) {
    const auto found = std::ranges::find_if(_transitions, [&](const Transition& t) { return Allows(t, atClipEnd); });
    if (!IsRunning() || found == _transitions.end()) return false;
    _triggers.erase(found->trigger);
    Follow(found->to);
    return true;
}

bool Animator::Allows(const Transition& transition, bool atClipEnd) const {
    // Only a trigger can send any state back into itself; a flag would do so for ever.
    const bool fromHere = transition.from.empty() ? transition.to != _current.name || !transition.trigger.empty()
                                                  : transition.from == _current.name;
    return fromHere && (atClipEnd || !transition.afterClip) &&
           (transition.trigger.empty() || _triggers.contains(transition.trigger)) &&
           (transition.flag.empty() || GetBool(transition.flag) == transition.flagValue);
}

void Animator::Follow(std::string state) {
    ++_nesting;
    Guarded([&] { Play(state); });
    --_nesting;
}

} // namespace Orvak::Engine
