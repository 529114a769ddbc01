/*
 * Moves an animation to a point in time and makes the callbacks passed on the way. Seek turns the
 * time into a pass and a time within it, which Show of the subclass puts on screen: a progress
 * applies an eased fraction, a sequence seeks its children in turn. Callbacks may stop the
 * timeline or destroy its target, so activity is checked again after them. Release comes last and
 * drops what the callbacks hold.
 */
#include "Engine/Animation/Timeline.h"

#include "Base/Runtime.h"

#include <algorithm>

namespace Orvak::Engine {

void Timeline::Seek(double time) {
    if (!IsActive()) return;
    _position = time;
    time -= settings.delay;
    if (time < -Tolerance) return Reset();

    const double length = PassDuration();
    const bool atEnd = !IsEndless() && time + Tolerance >= length * settings.loops;
    // A sequence keeps seeking its children after they have completed; this stops their callbacks
    // from being made again.
    if (atEnd && _completed) return;
    _entered = true;
    _completed = false;

    // With a length of 2 and 3 loops, time 4.5 falls in pass 2, and so does the end at 6. A length
    // of 0 must not be divided by.
    const int pass = atEnd ? settings.loops - 1 : length > 0 ? static_cast<int>(time / length) : 0;
    // A long frame may skip whole passes. Each is shown at its end and reported before the next
    // begins. Seeking back to an earlier pass skips this loop and makes no callbacks.
    while (_pass < pass && IsActive()) {
        ShowInPass(length);
        ++_pass;
        if (IsActive()) Notify(settings.onLoop);
        if (IsActive() && settings.loopType == LoopType::Restart) ShowStart();
    }
    _pass = pass;
    if (IsActive()) ShowInPass(atEnd ? length : time - pass * length);
    if (IsActive() && atEnd) Complete();
}

void Timeline::Reset() {
    // A timeline that was never entered has no starting value to put back.
    if (!IsActive() || !_entered) return;
    _entered = _completed = false;
    _pass = 0;
    ShowStart();
}

void Timeline::Release() {
    End();
    settings = {};
    _finished.reset();
}

Task<> Timeline::Finished() {
    if (_completed) return Task<>::Completed();
    // The source is gone as soon as this returns, so nothing can complete the task.
    if (!IsActive()) return TaskSource<>().GetTask();
    if (!_finished) _finished.emplace();
    return _finished->GetTask();
}

void Timeline::ShowInPass(double time) {
    // With a pass of 2 seconds, 0.5 seconds into pass 1 shows the state at 1.5.
    const bool backwards = settings.loopType == LoopType::Yoyo && _pass % 2 == 1;
    Show(backwards ? PassDuration() - time : time);
}

// The flags are set before the callbacks, so that a seek from inside one does not complete it a
// second time. The last pass is reported here, not in Seek, which makes 3 calls of `onLoop` for 3
// loops.
void Timeline::Complete() {
    _completed = true;
    _ended = !_nested;
    Notify(settings.onLoop);
    Notify(settings.onComplete);
    if (const auto finished = std::exchange(_finished, std::nullopt)) finished->TrySetResult();
}

// Takes a copy, since a callback may add others to the settings while this loop runs.
void Timeline::Notify(std::vector<std::function<void()>> callbacks) const {
    for (const auto& callback : callbacks) {
        if (callback && _target) Guarded(callback);
    }
}

ProgressTimeline::ProgressTimeline(
    Object& target, double seconds, std::function<void(float)> apply, std::function<void()> begin)
    : Timeline(target), _seconds(std::max(seconds, 0.0)), _apply(std::move(apply)), _begin(std::move(begin)) {}

void ProgressTimeline::Release() {
    Timeline::Release();
    _apply = nullptr;
    _begin = nullptr;
}

void ProgressTimeline::Show(double timeInPass) {
    // Runs once, before the first value is applied. Later passes and replays keep the starting
    // value that was read then.
    if (const auto begin = std::exchange(_begin, nullptr)) begin();
    _apply(Evaluate(settings.ease, _seconds > 0 ? static_cast<float>(timeInPass / _seconds) : 1));
}

// After 1 second of content, a tween of 2 seconds starts at 1 and stretches the sequence to 3. A
// Join that follows starts at 1 too.
void SequenceTimeline::Append(std::shared_ptr<Timeline> timeline) {
    _lastAppendedAt = _duration;
    Join(std::move(timeline));
}

void SequenceTimeline::Insert(double start, std::shared_ptr<Timeline> timeline) {
    if (!timeline || !IsActive()) return;
    // With loops at -1, Duration would subtract a pass instead of adding one.
    if (timeline->IsEndless()) throw std::invalid_argument("A sequence cannot hold an endless tween.");
    timeline->Nest();
    _duration = std::max(_duration, start + timeline->Duration());
    // Items with the same start keep the order in which they were inserted.
    _items.insert(std::ranges::upper_bound(_items, start, {}, &Item::start), {start, std::move(timeline)});
}

void SequenceTimeline::AppendInterval(double seconds) {
    _lastAppendedAt = _duration;
    _duration += std::max(seconds, 0.0);
}

void SequenceTimeline::Release() {
    Timeline::Release();
    for (const Item& item : std::exchange(_items, {})) item.timeline->Release();
}

// By index, since a callback may add to the sequence.
void SequenceTimeline::Show(double timeInPass) {
    // Forwards, items are shown in order of their start. Backwards, they go in reverse, so that
    // where two move the same value, the earlier one has the last word.
    if (timeInPass >= std::exchange(_shown, timeInPass)) {
        for (std::size_t i = 0; i < _items.size() && IsActive(); ++i) {
            _items[i].timeline->Seek(timeInPass - _items[i].start);
        }
        return;
    }
    for (std::size_t i = _items.size(); i-- > 0 && IsActive();) {
        const double time = timeInPass - _items[i].start;
        time > 0 ? _items[i].timeline->Seek(time) : _items[i].timeline->Reset();
    }
}

void SequenceTimeline::ShowStart() {
    // The next Show then counts as going forwards.
    _shown = 0;
    for (std::size_t i = _items.size(); i-- > 0;) _items[i].timeline->Reset();
}

} // namespace Orvak::Engine
