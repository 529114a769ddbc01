#pragma once

#include <variant>

namespace Orvak::Tessarin {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

/// Calls the handler that takes the alternative which `value` holds.
template <class Variant, class... Handlers>
decltype(auto) Match(Variant&& value, Handlers... handlers) {
    return std::visit(Overloaded<Handlers...>{handlers...}, std::forward<Variant>(value));
}

} // namespace Orvak::Tessarin
