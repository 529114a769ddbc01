#pragma once

#include "Pelto/Reactive/Subscription.h"

#include <vector>

namespace Orvak::Pelto::Detail {

/// Tells whether every group that a subscription was ever added to, directly or not, still has its owner.
class Lifeline final {
public:
    void DependOn(const std::shared_ptr<Lifeline>& owner);
    void Cut() { _cut = true; }
    bool IsIntact() const;

private:
    bool _cut = false;
    std::vector<std::shared_ptr<Lifeline>> _owners;
};

class SubscriptionState {
public:
    virtual ~SubscriptionState() = default;

    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Terminate() = 0;

    const std::shared_ptr<Lifeline>& Life() const { return _life; }

private:
    std::shared_ptr<Lifeline> _life = std::make_shared<Lifeline>();
};

/// Every walk is over a copy of the members, so that their callbacks may change the group.
class GroupState final : public SubscriptionState {
public:
    void Add(const Subscription& subscription);
    void RemoveAndTerminate(Subscription subscription);

    void Pause() override;
    void Resume() override;
    void Terminate() override;

private:
    std::vector<Subscription> _subscriptions;
    bool _paused = false;
};

} // namespace Orvak::Pelto::Detail
