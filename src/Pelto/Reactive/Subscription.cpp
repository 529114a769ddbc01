/*
 * Forwards each handle operation to a shared state object, so copies of a handle act on one
 * subscription and a default-made handle, whose pointer is null, does nothing. A group is itself a
 * handle, whose state also keeps the members added to it.
 */
#include "Pelto/Reactive/Subscription.h"

#include "Pelto/Reactive/Detail/SubscriptionState.h"

namespace Orvak::Pelto {

namespace {

// The cast holds because the group's constructor installs a GroupState and groups cannot be
// copied.
Detail::GroupState& StateOf(const SubscriptionGroup& group) {
    return static_cast<Detail::GroupState&>(*group.State());
}

} // namespace

Subscription::Subscription() = default;
Subscription::Subscription(std::shared_ptr<Detail::SubscriptionState> state) : _state(std::move(state)) {}
Subscription::Subscription(const Subscription&) = default;
Subscription& Subscription::operator=(const Subscription&) = default;
Subscription::~Subscription() = default;

// Each operation works on a copy of the pointer, because a callback may destroy this handle.

void Subscription::Pause() const {
    if (const auto state = _state) state->Pause();
}

void Subscription::Resume() const {
    if (const auto state = _state) state->Resume(Detail::NextMoment());
}

void Subscription::Terminate() const {
    if (const auto state = _state) state->Terminate();
}

void Subscription::AddTo(SubscriptionGroup& subscriptionGroup) const {
    subscriptionGroup.Add(*this);
}

SubscriptionGroup::SubscriptionGroup() : Subscription(std::make_shared<Detail::GroupState>()) {}

SubscriptionGroup::~SubscriptionGroup() {
    // Cut comes before Terminate: ending a subscription still lets a notification under way
    // arrive, and the group's owner may be going away.
    State()->Life()->Cut();
    Terminate();
}

void SubscriptionGroup::Add(const Subscription& subscription) {
    StateOf(*this).Add(subscription);
}

void SubscriptionGroup::RemoveAndTerminate(const Subscription& subscription) {
    StateOf(*this).RemoveAndTerminate(subscription);
}

} // namespace Orvak::Pelto
