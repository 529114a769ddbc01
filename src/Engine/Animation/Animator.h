#pragma once

#include "Engine/Animation/Tween.h"

#include <set>
#include <string>

namespace Orvak::Engine {

/// A machine of named states, each of which plays a clip. It costs nothing per frame beyond the clip's tween.
///
/// It enters the first state that was added, then and whenever it is enabled again. A clip that is interrupted is
/// completed, or rewound if it is endless or the animator is disabled, so that it never leaves its object half way.
///
///     object.Add<Animator>()
///         .AddState("Idle")
///         .AddState("Press", [](Object& o) { return Tweens::PunchScale(o, {-0.1f, -0.1f}, 0.2f); }, "Idle")
///         .AddTransition({.to = "Press", .trigger = "Pressed"});
class Animator final : public Component {
public:
    /// Starts the state's animation on the animator's object. It may also just set a pose and return a null tween.
    using Clip = std::function<Tween(Object&)>;

    /// Taken as soon as all that it names holds. Earlier transitions go first.
    struct Transition {
        std::string from; ///< Empty for any state.
        std::string to;
        std::string trigger; ///< Must be set, and is used up.
        std::string flag;    ///< Must equal `flagValue`.
        bool flagValue = true;
        bool afterClip = false; ///< Waits for the end of the clip, or of a pass of a looping one.
    };

    /// `next` is entered when the clip ends, unless a transition applies.
    Animator& AddState(std::string name, Clip clip = {}, std::string next = {});
    Animator& AddTransition(Transition transition);

    /// A trigger stays set until a transition uses it or the animator is disabled.
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    [[nodiscard]] bool GetBool(const std::string& name) const { return _flags.contains(name); }

    /// Enters the state from its beginning. Throws `std::invalid_argument` if there is none of that name.
    void Play(const std::string& state);
    /// Empty while the animator is not running.
    [[nodiscard]] const std::string& CurrentState() const { return _current.name; }

private:
    struct State {
        std::string name;
        Clip clip;
        std::string next;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Follow(std::string state);
    void OnPassEnded();
    bool TakeTransition(bool atClipEnd);
    [[nodiscard]] bool Allows(const Transition& transition, bool atClipEnd) const;

    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::set<std::string> _triggers;
    std::set<std::string> _flags;
    State _current;
    Tween _clip;
    unsigned _visit = 0;
    int _nesting = 0;
};

} // namespace Orvak::Engine
