#pragma once

#include "Base/Task.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Scene/Object.h"

#include <functional>
#include <memory>

namespace Orvak::Engine {

class Timeline;

/// The object that a tween lives and dies with, given as itself or as one of its components.
struct TweenTarget {
    TweenTarget(Object& object) : object(object) {}
    TweenTarget(const Component& component) : object(component.Owner()) {}

    Object& object;
};

enum class LoopType { Restart, Yoyo };

/// A handle to a running animation; `Tweens` makes them. It runs whether or not a handle is kept, also while its target
/// is inactive, and ends without callbacks when the target is destroyed. Calls on a null or ended tween do nothing.
///
///     Tweens::LocalMoveY(arrow, 20, 1.2f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    /// `OutQuad` unless set. It has no effect on a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// The number of passes in all; with `Yoyo` every second one runs backwards.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetUnscaled() const;
    /// Adds a callback for the end of the last pass.
    Tween OnComplete(std::function<void()> callback) const;
    /// Adds a callback for the end of every pass.
    Tween OnLoop(std::function<void()> callback) const;

    /// True until it has completed, been stopped or lost its target.
    [[nodiscard]] bool IsActive() const;
    /// Stops it where it is, without callbacks.
    void Kill() const;
    /// Jumps to the end, with callbacks. An endless tween is rewound instead.
    void Complete() const;
    /// Puts the starting values back and stops it, without callbacks.
    void Rewind() const;

    /// Ends when the tween completes, and is abandoned if it is stopped first.
    [[nodiscard]] Task<> Finished() const;

protected:
    friend class Sequence;

    std::shared_ptr<Timeline> _timeline;
};

/// Tweens, pauses and callbacks on one timeline. It takes over the tweens given to it, which must be new, finite and
/// already set up; each reads its starting value when its turn comes.
///
///     Sequence(bubble).AppendInterval(0.4f).Append(Tweens::Fade(sprite, 0, 0.25f)).OnComplete(recycle);
class Sequence final : public Tween {
public:
    explicit Sequence(TweenTarget target);

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
};

} // namespace Orvak::Engine
