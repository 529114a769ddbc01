#pragma once

#include "Base/Dynamic.h"

#include <compare>

namespace Orvak::Sandbox {

/// The order of queries: nothing, booleans, numbers, times, texts, and last, all alike, lists and records.
std::partial_ordering CompareValues(const Dynamic& a, const Dynamic& b);

/// Whether both fall into the same group of that order.
bool AreComparable(const Dynamic& a, const Dynamic& b);

/// The member at a path whose steps are joined by `separator`; null if there is none.
const Dynamic& MemberAt(const Dynamic& record, std::string_view path, char separator);

} // namespace Orvak::Sandbox
