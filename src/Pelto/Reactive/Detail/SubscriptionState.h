#pragma once

#include "Pelto/Reactive/Subscription.h"

#include <cstdint>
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

/// Orders resumes and terminations. A subscription that a callback ends during a group's resume is still resumed by
/// that walk, as a notification under way still arrives; a resume that begins after the end delivers nothing.
using Moment = std::uint64_t;
Moment NextMoment();

class SubscriptionState {
public:
    virtual ~SubscriptionState() = default;

    virtual void Pause() = 0;
    /// `began` is when the resume was asked for: of this subscription, or of the group whose walk reaches it.
    virtual void Resume(Moment began) = 0;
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
    void Resume(Moment began) override;
    void Terminate() override;

private:
    std::vector<Subscription> _subscriptions;
    bool _paused = false;
};

} // namespace Orvak::Pelto::Detail
