#pragma once

#include "Pelto/Reactive/Detail/Source.h"

namespace Orvak::Pelto::Detail {

/// One stage of a chain: a variable, a subject or an operator.
class Node {
public:
    virtual ~Node() = default;

    virtual Subscription Subscribe(const Callback& callback) = 0;
    /// Empty for a stage that has no current value.
    virtual Box Read() const { return {}; }
};

} // namespace Orvak::Pelto::Detail
