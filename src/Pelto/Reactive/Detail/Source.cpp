#include "Pelto/Reactive/Detail/Source.h"

#include "Pelto/Reactive/Detail/Node.h"
#include "Pelto/Reactive/Detail/SubscriptionState.h"

#include <vector>

namespace Orvak::Pelto::Detail {

namespace {

class Subscriber;

/// The subscriber list of a subject, and the base of a variable.
class Publisher : public Node, public std::enable_shared_from_this<Publisher> {
public:
    Subscription Subscribe(const Callback& callback) override;
    void Notify(const void* value) const;
    void Remove(const SubscriptionState* subscriber);

private:
    std::vector<std::shared_ptr<Subscriber>> _subscribers;
};

class Subscriber final : public SubscriptionState {
public:
    Subscriber(std::weak_ptr<Publisher> publisher, const Callback& callback)
        : _publisher(std::move(publisher)), _callback(callback) {}

    void OnVariableChanged(const void* value) {
        if (_paused) {
            _changedWhenPaused = true;
        } else if (Life()->IsIntact()) {
            _callback(value);
        }
    }

    void Pause() override { _paused = true; }

    void Resume(Moment began) override {
        _paused = false;
        // What the pause held back is not delivered by a resume asked for after the end.
        if (!std::exchange(_changedWhenPaused, false) || (_ended != 0 && _ended < began)) return;
        const auto publisher = _publisher.lock();
        const Box current = publisher ? publisher->Read() : Box();
        if (current.Get()) OnVariableChanged(current.Get());
    }

    void Terminate() override {
        if (_ended == 0) _ended = NextMoment();
        if (const auto publisher = _publisher.lock()) publisher->Remove(this);
    }

private:
    /// Weak, so that a subscription that nobody terminates goes with its source.
    std::weak_ptr<Publisher> _publisher;
    Callback _callback;
    bool _paused = false;
    bool _changedWhenPaused = false;
    Moment _ended = 0; ///< Zero while it has not been terminated.
};

Subscription Publisher::Subscribe(const Callback& callback) {
    return Subscription(_subscribers.emplace_back(std::make_shared<Subscriber>(weak_from_this(), callback)));
}

void Publisher::Notify(const void* value) const {
    for (const auto& subscriber : std::vector(_subscribers)) subscriber->OnVariableChanged(value);
}

void Publisher::Remove(const SubscriptionState* subscriber) {
    std::erase_if(_subscribers, [subscriber](const auto& entry) { return entry.get() == subscriber; });
}

class VariableNode final : public Publisher {
public:
    VariableNode(const Box& value, Copier copy) : _value(value), _copy(copy) {}

    Subscription Subscribe(const Callback& callback) override {
        callback(Read().Get());
        return Publisher::Subscribe(callback);
    }

    /// A copy, since a callback may assign the variable while it still looks at what it was given.
    Box Read() const override { return _copy(_value.Get()); }

private:
    Box _value;
    Copier _copy;
};

} // namespace

Source::Source() = default;
Source::Source(std::shared_ptr<Node> node) : _node(std::move(node)) {}
Source::Source(const Source&) = default;
Source& Source::operator=(const Source&) = default;
Source::~Source() = default;

Source Source::Variable(const Box& value, Copier copy) {
    return Source(std::make_shared<VariableNode>(value, copy));
}

Source Source::Subject() {
    return Source(std::make_shared<Publisher>());
}

Subscription Source::Subscribe(const Callback& callback) const {
    const auto node = _node; // The first delivery may destroy this handle.
    return node ? node->Subscribe(callback) : NullSubscription();
}

Box Source::Read() const {
    return _node->Read();
}

void Source::Notify(const void* value) const {
    std::static_pointer_cast<Publisher>(_node)->Notify(value);
}

void Source::Remove(const Subscription& subscription) const {
    std::static_pointer_cast<Publisher>(_node)->Remove(subscription.State().get());
}

} // namespace Orvak::Pelto::Detail
