/*
 * Keeps the running timelines and advances them after each update of the application. Start adds
 * to the list, Step moves each timeline by the frame's time, and DropEnded then clears out those
 * that are over.
 */
#include "Engine/Animation/TweenPlayer.h"

#include "Base/Runtime.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Time.h"

namespace Orvak::Engine {

// A callback may hold a handle to its own timeline, a cycle that would outlive this list unless it
// is broken here.
TweenPlayer::~TweenPlayer() {
    for (const auto& timeline : _timelines) timeline->Release();
}

TweenPlayer& TweenPlayer::Current() {
    return Runtime::Current().Singleton<TweenPlayer>();
}

std::shared_ptr<Timeline> TweenPlayer::Start(std::shared_ptr<Timeline> timeline) {
    // Without an application the timeline is stored but not advanced; the next Start tries to
    // connect again.
    if (!_step.IsConnected() && Application::Exists()) {
        _step = Application::Current().AfterUpdate.Connect([this] { Step(); });
    }
    return _timelines.emplace_back(std::move(timeline));
}

std::vector<Tween> TweenPlayer::TweensOf(const Object& target) const {
    std::vector<Tween> tweens;
    for (const auto& timeline : _timelines) {
        if (timeline->Target() == &target && timeline->IsActive() && !timeline->IsNested()) {
            tweens.emplace_back(timeline);
        }
    }
    return tweens;
}

void TweenPlayer::Step() {
    // Tweens that callbacks start are added behind `count`, and first run in the next frame.
    for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
        // Refers to the timeline and not to its slot, since a callback that starts a tween may
        // reallocate the list.
        Timeline& timeline = *_timelines[i];
        // Its sequence moves it; advancing it here as well would count the time twice.
        if (timeline.IsNested()) continue;
        const float seconds = timeline.settings.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (!Guarded([&] { timeline.Advance(seconds); })) timeline.End();
    }
    DropEnded();
}

// Ended timelines are released after the list has been changed, as destroying their callbacks may
// run other code. A nested one that is still active just leaves the list, since its sequence owns
// it.
void TweenPlayer::DropEnded() {
    std::vector<std::shared_ptr<Timeline>> ended;
    std::erase_if(_timelines, [&ended](const auto& timeline) {
        if (!timeline->IsActive()) ended.push_back(timeline);
        return !timeline->IsActive() || timeline->IsNested();
    });
    for (const auto& timeline : ended) timeline->Release();
}

} // namespace Orvak::Engine
