/*
 * Forwards the calls on a handle to the timeline that its copies share. Setters change the
 * settings of an active timeline and return the handle for chaining. Kill, Complete and Rewind
 * only mark the timeline as ended; TweenPlayer drops it in a later step. A Sequence is a handle
 * whose timeline is a SequenceTimeline.
 */
#include "Engine/Animation/Tween.h"

#include "Engine/Animation/Timeline.h"
#include "Engine/Animation/TweenPlayer.h"
#include "Engine/Animation/Tweens.h"

namespace Orvak::Engine {
namespace {

// Throws `std::bad_cast` for another kind of timeline, which the constructor of Sequence rules
// out.
SequenceTimeline& AsSequence(const std::shared_ptr<Timeline>& timeline) {
    return dynamic_cast<SequenceTimeline&>(*timeline);
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    if (IsActive()) _timeline->settings.ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) _timeline->settings.delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!IsActive()) return *this;
    // A count of 0 becomes 1, and -5 becomes Forever.
    _timeline->settings.loops = count < 0 ? Forever : std::max(count, 1);
    _timeline->settings.loopType = type;
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (IsActive()) _timeline->settings.unscaled = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (IsActive()) _timeline->settings.onComplete.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnLoop(std::function<void()> callback) const {
    if (IsActive()) _timeline->settings.onLoop.push_back(std::move(callback));
    return *this;
}

bool Tween::IsActive() const {
    return _timeline && _timeline->IsActive();
}

void Tween::Kill() const {
    if (_timeline) _timeline->End();
}

void Tween::Complete() const {
    if (!IsActive()) return;
    // Seeking to the end also reports the passes that were still to come.
    _timeline->IsEndless() ? Rewind() : _timeline->Seek(_timeline->Duration());
}

void Tween::Rewind() const {
    if (!IsActive()) return;
    Timeline& timeline = *_timeline;
    // Must come before End, because Reset does nothing on an ended timeline.
    timeline.Reset();
    timeline.End();
}

Task<> Tween::Finished() const {
    return _timeline ? _timeline->Finished() : Task<>::Completed();
}

// The sequence is registered with the player at once, while still empty. It first advances in a
// later step, which leaves the caller time to fill it.
Sequence::Sequence(TweenTarget target)
    : Tween(TweenPlayer::Current().Start(std::make_shared<SequenceTimeline>(target.object))) {}

Sequence Sequence::Append(const Tween& tween) const {
    AsSequence(_timeline).Append(tween._timeline);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    AsSequence(_timeline).Join(tween._timeline);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    AsSequence(_timeline).Insert(atSeconds, tween._timeline);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    AsSequence(_timeline).AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // The callback becomes the completion of a tween with no length. The check comes first because
    // Target is null once the object is gone.
    return IsActive() ? Append(Tweens::DelayedCall(*_timeline->Target(), 0, std::move(callback))) : *this;
}

} // namespace Orvak::Engine
