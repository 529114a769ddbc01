#pragma once

#include <cstdint>
#include <string>

namespace Orvak::Pelto::UI {

/// "1 sat" or "1,250 sats", in the words of one panel's texts: `SatsText("prizes_panel", 1250)`.
std::string SatsText(const std::string& panel, std::int64_t sats);

} // namespace Orvak::Pelto::UI
