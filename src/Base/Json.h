#pragma once

#include "Base/Dynamic.h"

namespace Orvak::Json {

/// Deeper nesting is refused, in both directions; that also stops a map that contains itself.
inline constexpr int MaxDepth = 128;

/// Throws `DynamicError`, saying where, if the text is not JSON. Members keep their order.
Dynamic Parse(std::string_view text);
std::optional<Dynamic> TryParse(std::string_view text);

/// Compact. A time becomes an ISO string, a number that is not finite null, and invalid UTF-8 a replacement mark.
std::string Write(const Dynamic& value);
std::string WriteIndented(const Dynamic& value);

} // namespace Orvak::Json
