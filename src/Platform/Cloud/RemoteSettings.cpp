/*
 * Turns a setting's text into a bool by lowering its case and looking it up in two fixed sets.
 */
#include "Platform/Cloud/RemoteSettings.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

namespace Orvak::Platform {

bool IRemoteSettings::ToBool(std::string text) {
    static const std::set<std::string> Yes{"1", "true", "t", "yes", "y", "on"};
    static const std::set<std::string> No{"0", "false", "f", "no", "n", "off", ""};
    // `std::tolower` is undefined for negative values other than EOF, hence the unsigned
    // parameter.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!Yes.contains(text) && !No.contains(text)) throw std::invalid_argument("Not a boolean value: " + text);
    return Yes.contains(text);
}

} // namespace Orvak::Platform
