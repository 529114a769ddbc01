#pragma once

#include "Pelto/Reactive/Detail/Erased.h"
#include "Pelto/Reactive/Subscription.h"

#include <initializer_list>

namespace Orvak::Pelto::Detail {

class Node;

/// An observable without its type. The default one never delivers.
class Source final {
public:
    struct Input;

    Source();
    explicit Source(std::shared_ptr<Node> node);
    Source(const Source&);
    Source& operator=(const Source&);
    ~Source();

    static Source Variable(const Box& value, Copier copy);
    static Source Subject();
    static Source Just(const Box& value);
    /// `join` makes the tuple from an array of the inputs' values.
    static Source CombineLatest(std::initializer_list<Input> inputs, Box (*join)(const Box*));

    Source Map(const Transform& transform) const;
    Source Filter(const Predicate& predicate) const;
    Source DistinctUntilChanged(Copier copy, Comparer equal) const;
    /// `transform` yields a boxed `Source`.
    Source FlatMapLatest(const Transform& transform) const;

    Subscription Subscribe(const Callback& callback) const;
    /// The current value; only for a readable.
    Box Read() const;

    /// Only for a variable or a subject.
    void Notify(const void* value) const;
    void Remove(const Subscription& subscription) const;

private:
    std::shared_ptr<Node> _node;
};

struct Source::Input {
    Source source;
    Copier copy;
};

} // namespace Orvak::Pelto::Detail
