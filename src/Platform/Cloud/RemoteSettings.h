#pragma once

#include "Base/Task.h"

#include <map>
#include <optional>
#include <string>

namespace Orvak::Platform {

/// The remote configuration: texts that operators change without a new build.
class IRemoteSettings {
public:
    virtual ~IRemoteSettings() = default;

    virtual Task<> SetDefaults(std::map<std::string, std::string> defaults) = 0;
    virtual Task<> Fetch() = 0;
    /// Puts the fetched values into effect, for later runs too.
    virtual Task<> Activate() = 0;

    /// The activated value, else the default, else nothing.
    virtual std::optional<std::string> Value(const std::string& key) const = 0;

    /// Reads "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no", "n", "off", "", ignoring case.
    /// Any other text throws `std::invalid_argument`.
    static bool ToBool(std::string text);
};

} // namespace Orvak::Platform
