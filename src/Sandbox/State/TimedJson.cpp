/*
 * Two recursive walks sit on either side of the JSON text: Write tags the times before writing,
 * and Parse turns the tags back into times after parsing.
 */
#include "Sandbox/State/TimedJson.h"

#include "Base/Json.h"

namespace Orvak::Sandbox::TimedJson {
namespace {

constexpr const char* TimeTag = "$time";

/// Rebuilds a list or record from its converted members; other values stay.
Dynamic ConvertMembers(const Dynamic& value, Dynamic (*convert)(const Dynamic&)) {
    if (value.IsList()) {
        DynamicList list;
        for (const Dynamic& item : value.AsList()) list.push_back(convert(item));
        return list;
    }
    if (!value.IsMap()) return value;
    DynamicMap record;
    for (const auto& [key, member] : value.AsMap()) record.Set(key, convert(member));
    return record;
}

Dynamic Tagged(const Dynamic& value) {
    if (value.IsTime()) return DynamicMap{{TimeTag, FormatIso(value.AsTime())}};
    return ConvertMembers(value, Tagged);
}

Dynamic Untagged(const Dynamic& value) {
    // The tag is looked up on every value. Where it gives no ISO time, the value goes on to the
    // member walk, so a record with an unreadable tag stays a record.
    if (const auto time = ParseIso(value[TimeTag].StringOr())) return *time;
    return ConvertMembers(value, Untagged);
}

} // namespace

Dynamic Parse(std::string_view text) {
    return Untagged(Json::Parse(text));
}

std::string Write(const Dynamic& value) {
    return Json::Write(Tagged(value));
}

} // namespace Orvak::Sandbox::TimedJson
