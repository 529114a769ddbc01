#pragma once

#include "Base/Dynamic.h"

#include <string>
#include <string_view>

/// JSON that keeps timestamps apart from texts, by writing them as {"$time": "2030-01-15T12:00:00Z"}.
namespace Orvak::Sandbox::TimedJson {

/// Throws `DynamicError` if the text is not JSON.
Dynamic Parse(std::string_view text);
std::string Write(const Dynamic& value);

} // namespace Orvak::Sandbox::TimedJson
