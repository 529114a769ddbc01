#pragma once

#include <memory>

namespace Orvak::Pelto {

class SubscriptionGroup;

namespace Detail {
class SubscriptionState;
}

/// A handle to one act of observing. Copies refer to the same subscription, and dropping them ends nothing.
class Subscription {
public:
    /// A handle on which every operation does nothing.
    Subscription();
    explicit Subscription(std::shared_ptr<Detail::SubscriptionState> state);
    Subscription(const Subscription&);
    Subscription& operator=(const Subscription&);
    ~Subscription();

    /// While paused, events are lost and changes of a variable are only noted.
    void Pause() const;
    /// A variable that was assigned during the pause delivers its current value once, unless the subscription was
    /// terminated before the call.
    void Resume() const;
    /// Detaches from the source. A notification already under way still arrives, a group's resume under way included.
    void Terminate() const;
    void AddTo(SubscriptionGroup& subscriptionGroup) const;

    const std::shared_ptr<Detail::SubscriptionState>& State() const { return _state; }

private:
    std::shared_ptr<Detail::SubscriptionState> _state;
};

using NullSubscription = Subscription;

/// Collects an owner's subscriptions, to pause, resume and end them together. It can be refilled after `Terminate`,
/// which leaves a paused group paused, and it can be added to another group.
///
/// Destroying the group also silences everything that was ever added to it, even in a notification under way. So a
/// callback may capture `this` exactly when its group is a member of `this`.
class SubscriptionGroup final : public Subscription {
public:
    SubscriptionGroup();
    SubscriptionGroup(const SubscriptionGroup&) = delete;
    SubscriptionGroup& operator=(const SubscriptionGroup&) = delete;
    ~SubscriptionGroup();

    /// A newcomer to a paused group is paused at once.
    void Add(const Subscription& subscription);
    void RemoveAndTerminate(const Subscription& subscription);
};

} // namespace Orvak::Pelto
