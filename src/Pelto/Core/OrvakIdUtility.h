#pragma once

#include <string>
#include <string_view>

namespace Orvak::Pelto {

namespace OrvakIdUtility {

/// Empty for an acceptable player name, else the localized message of the first rule that it breaks.
std::string ValidateOrvakId(std::string_view username);

} // namespace OrvakIdUtility

} // namespace Orvak::Pelto
