#pragma once

#include "Base/Text.h"

namespace Orvak::Pelto::UI::Arcade {

/// With thousands separators, for `Map`.
inline std::string FormatAmount(std::int64_t amount) {
    return Text::Thousands(amount);
}

/// Turns a list into whether it has anything, for `Map`.
inline constexpr auto NotEmpty = []<class List>(const List& list) { return !list.empty(); };

} // namespace Orvak::Pelto::UI::Arcade
