/*
 * Orders loosely typed values by kind first and by content second, and follows paths into records;
 * the rank of a kind decides both whether two values are comparable and how unlike kinds sort.
 */
#include "Sandbox/Cloud/ValueOrder.h"

#include "Base/Text.h"

namespace Orvak::Sandbox {
namespace {

int Rank(const Dynamic& value) {
    if (value.IsNull()) return 0;
    if (value.IsBool()) return 1;
    if (value.IsNumber()) return 2;
    if (value.IsTime()) return 3;
    return value.IsString() ? 4 : 5;
}

} // namespace

std::partial_ordering CompareValues(const Dynamic& a, const Dynamic& b) {
    if (!AreComparable(a, b)) return Rank(a) <=> Rank(b);
    if (a.IsBool()) return a.AsBool() <=> b.AsBool();
    // A NaN on either side gives `unordered`, which is why the result is a partial ordering.
    if (a.IsNumber()) return a.AsDouble() <=> b.AsDouble();
    if (a.IsTime()) return a.AsTime() <=> b.AsTime();
    if (a.IsString()) return a.AsString() <=> b.AsString();
    return std::partial_ordering::equivalent;
}

bool AreComparable(const Dynamic& a, const Dynamic& b) {
    return Rank(a) == Rank(b);
}

const Dynamic& MemberAt(const Dynamic& record, std::string_view path, char separator) {
    const Dynamic* value = &record;
    for (const std::string& step : Text::Split(path, separator)) value = &(*value)[step];
    return *value;
}

} // namespace Orvak::Sandbox
