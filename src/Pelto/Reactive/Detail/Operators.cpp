/*
 * Implements the operators as nodes that pass untyped value pointers from parent to subscriber.
 * Subscribing to a node wraps the subscriber's callback in one of its own and subscribes that to
 * the parent, so a chain is wired from its last stage up to its source, and values then run back
 * down through the wrappers. Operators with several subscriptions collect them in a GroupState, so
 * that the caller can pause or end them as one. The Source methods at the end build the nodes.
 */
#include "Pelto/Reactive/Detail/Node.h"
#include "Pelto/Reactive/Detail/SubscriptionState.h"

#include <algorithm>
#include <vector>

// An operator remembers only its parents and its function. Whatever else it needs lives in the callback that it makes
// for each subscription.
namespace Orvak::Pelto::Detail {

namespace {

// Copies of the resulting Callback share this one heap object, so mutable captures such as
// `previous` and `latest` keep their state from one delivery to the next, whichever copy is
// called.
template <class F>
Callback MakeCallback(F function) {
    return {
        Own(new F(std::move(function))), [](void* closure, const void* value) { (*static_cast<F*>(closure))(value); }};
}

class JustObservable final : public Node {
public:
    explicit JustObservable(const Box& value) : _value(value) {}

    Subscription Subscribe(const Callback& callback) override {
        // The delivery happens before Subscribe returns. Nothing can follow it, so there is no
        // state to hand back.
        callback(_value.Get());
        return NullSubscription();
    }

    Box Read() const override { return _value; }

private:
    Box _value;
};

class MappingObservable final : public Node {
public:
    MappingObservable(const Source& parent, const Transform& transform) : _parent(parent), _transform(transform) {}

    Subscription Subscribe(const Callback& callback) override {
        // The transformed value lives in a temporary Box that goes when the callback returns, so a
        // receiver that wants to keep it has to copy it.
        return _parent.Subscribe(
            MakeCallback([callback, transform = _transform](const void* value) { callback(transform(value).Get()); }));
    }

    // Needs a parent with a current value, since the transform dereferences what it is given.
    Box Read() const override { return _transform(_parent.Read().Get()); }

private:
    Source _parent;
    Transform _transform;
};

class FilteringObservable final : public Node {
public:
    FilteringObservable(const Source& parent, const Predicate& predicate) : _parent(parent), _predicate(predicate) {}

    Subscription Subscribe(const Callback& callback) override {
        return _parent.Subscribe(MakeCallback([callback, predicate = _predicate](const void* value) {
            if (predicate(value)) callback(value);
        }));
    }

private:
    Source _parent;
    Predicate _predicate;
};

class DistinctObservable final : public Node {
public:
    DistinctObservable(const Source& parent, Copier copy, Comparer equal)
        : _parent(parent), _copy(copy), _equal(equal) {}

    Subscription Subscribe(const Callback& callback) override {
        return _parent.Subscribe(
            MakeCallback([callback, copy = _copy, equal = _equal, previous = Box()](const void* value) mutable {
                // The first value finds `previous` empty and passes. The sequence 1, 1, 2, 1
                // arrives as 1, 2, 1.
                if (previous.Get() && equal(previous.Get(), value)) return;
                // Stored before the callback runs, so a delivery that the callback itself sets off
                // is compared with this value and not with the one before.
                previous = copy(value);
                callback(value);
            }));
    }

private:
    Source _parent;
    Copier _copy;
    Comparer _equal;
};

class FlatMappingLatestObservable final : public Node {
public:
    FlatMappingLatestObservable(const Source& parent, const Transform& transform)
        : _parent(parent), _transform(transform) {}

    Subscription Subscribe(const Callback& callback) override {
        const auto group = std::make_shared<GroupState>();
        // The parent may deliver during this Subscribe call, so the switcher can add an inner
        // subscription to the group before the parent's own is added.
        group->Add(_parent.Subscribe(MakeCallback(Switcher{_transform, callback, group, group->Life()})));
        return Subscription(group);
    }

private:
    struct Switcher {
        Transform transform;
        Callback callback;
        /// Weak, because the group holds this callback. It is gone once the subscriber has dropped its handle.
        std::weak_ptr<GroupState> weakGroup;
        std::shared_ptr<Lifeline> life;
        Subscription latest;

        void operator()(const void* value) {
            const Box inner = transform(value);
            auto group = weakGroup.lock();
            if (!group) {
                group = std::make_shared<GroupState>();
                group->Life()->DependOn(life);
            }
            // The old inner subscription ends before the new one starts, because subscribing may
            // deliver at once and the two must not overlap.
            group->RemoveAndTerminate(latest);
            latest = As<Source>(inner.Get()).Subscribe(callback);
            group->Add(latest);
        }
    };

    Source _parent;
    Transform _transform;
};

class CombineLatestObservable final : public Node {
public:
    using Joiner = Box (*)(const Box*);

    // The inputs are copied into a vector, as the array behind an initializer_list does not
    // outlive the caller's expression.
    CombineLatestObservable(std::initializer_list<Source::Input> inputs, Joiner join) : _inputs(inputs), _join(join) {}

    Subscription Subscribe(const Callback& callback) override {
        const auto group = std::make_shared<GroupState>();
        const auto latest = std::make_shared<std::vector<Box>>(_inputs.size());
        for (std::size_t index = 0; index < _inputs.size(); ++index) {
            const auto combine = [callback, latest, index, copy = _inputs[index].copy, join = _join](
                                     const void* value) {
                (*latest)[index] = copy(value);
                // With variables holding 1 and "a", subscribing to the first fills one slot and
                // delivers nothing; the second completes the set and delivers (1, "a"). Setting
                // the first to 2 then delivers (2, "a").
                if (std::ranges::all_of(*latest, &Box::Get)) callback(join(latest->data()).Get());
            };
            group->Add(_inputs[index].source.Subscribe(MakeCallback(combine)));
        }
        return Subscription(group);
    }

    // Boxes are gathered in input order, since the join casts each one by its position. It also
    // dereferences them, so every input must have a current value.
    Box Read() const override {
        std::vector<Box> values;
        values.reserve(_inputs.size());
        for (const Source::Input& input : _inputs) values.push_back(input.source.Read());
        return _join(values.data());
    }

private:
    std::vector<Source::Input> _inputs;
    Joiner _join;
};

} // namespace

Source Source::Just(const Box& value) {
    return Source(std::make_shared<JustObservable>(value));
}

Source Source::CombineLatest(std::initializer_list<Input> inputs, Box (*join)(const Box*)) {
    return Source(std::make_shared<CombineLatestObservable>(inputs, join));
}

// The node takes a copy of this handle, which shares ownership of the parent node; holding the
// last stage thus keeps the whole chain alive. The operators below do the same.
Source Source::Map(const Transform& transform) const {
    return Source(std::make_shared<MappingObservable>(*this, transform));
}

Source Source::Filter(const Predicate& predicate) const {
    return Source(std::make_shared<FilteringObservable>(*this, predicate));
}

Source Source::DistinctUntilChanged(Copier copy, Comparer equal) const {
    return Source(std::make_shared<DistinctObservable>(*this, copy, equal));
}

Source Source::FlatMapLatest(const Transform& transform) const {
    return Source(std::make_shared<FlatMappingLatestObservable>(*this, transform));
}

} // namespace Orvak::Pelto::Detail
