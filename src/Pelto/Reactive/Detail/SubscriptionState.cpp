#include "Pelto/Reactive/Detail/SubscriptionState.h"

#include <algorithm>

namespace Orvak::Pelto::Detail {

Moment NextMoment() {
    static Moment last = 0; // The library runs on the main thread only.
    return ++last;
}

void Lifeline::DependOn(const std::shared_ptr<Lifeline>& owner) {
    if (std::ranges::find(_owners, owner) == _owners.end()) _owners.push_back(owner);
}

bool Lifeline::IsIntact() const {
    return !_cut && std::ranges::all_of(_owners, &Lifeline::IsIntact);
}

void GroupState::Add(const Subscription& subscription) {
    if (!subscription.State()) return;
    subscription.State()->Life()->DependOn(Life());
    _subscriptions.push_back(subscription);
    if (_paused) subscription.Pause();
}

void GroupState::RemoveAndTerminate(Subscription subscription) {
    const auto found = std::ranges::find(_subscriptions, subscription.State(), &Subscription::State);
    if (found != _subscriptions.end()) _subscriptions.erase(found);
    subscription.Terminate();
}

void GroupState::Pause() {
    _paused = true;
    for (const Subscription& member : std::vector(_subscriptions)) member.Pause();
}

void GroupState::Resume(Moment began) {
    _paused = false;
    for (const Subscription& member : std::vector(_subscriptions)) member.State()->Resume(began);
}

void GroupState::Terminate() {
    // The copy outlives the clearing: a released callback may take an owner with it, and that may come back here.
    const std::vector members = _subscriptions;
    for (const Subscription& member : members) member.Terminate();
    _subscriptions.clear();
}

} // namespace Orvak::Pelto::Detail
