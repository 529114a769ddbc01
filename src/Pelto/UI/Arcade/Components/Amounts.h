#pragma once

#include "Pelto/Reactive/Observable.h"

#include <cstdint>
#include <string>

namespace Orvak::Pelto::UI::Arcade {

/// With thousands separators, for `Map`.
std::string FormatAmount(std::int64_t amount);

/// The text of "<prefix>one_sat" or of "<prefix>sats_amount", as in `SatsText("prizes_panel.", 21)`.
std::string SatsText(std::string_view keyPrefix, std::int64_t amount);

/// Turns a list into whether it has anything, for `Map`.
inline constexpr auto NotEmpty = []<class List>(const List& list) { return !list.empty(); };

} // namespace Orvak::Pelto::UI::Arcade
