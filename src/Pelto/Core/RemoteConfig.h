#pragma once

#include "Base/Task.h"

#include <map>
#include <optional>
#include <string>

namespace Orvak::Pelto {

/// The SDK's own keys of the remote configuration.
namespace RemoteConfigData {

namespace Keys {
inline constexpr const char* AllowReferrals = "allow_referrals";
inline constexpr const char* NotificationsAskLocation = "notifications_ask_location";
} // namespace Keys

namespace NotificationsLocation {
inline constexpr const char* PeltoFirstOpen = "pelto_first_open";
inline constexpr const char* AfterSignup = "after_signup";
} // namespace NotificationsLocation

std::map<std::string, std::string> CreateDefaults();

} // namespace RemoteConfigData

/// Values that the maker changes without a new build. They are fetched once, during the start-up.
class RemoteConfig final {
public:
    /// Never fails: without a connection the defaults and the values of an earlier run stay in effect.
    Task<> Fetch();

    /// False for a key without a value. A text that is no boolean word throws `std::invalid_argument`.
    bool GetBool(const std::string& key) const;
    std::optional<bool> GetOptionalBool(const std::string& key) const;
    std::string GetStringOrEmpty(const std::string& key) const;
    /// Nothing unless the value is a whole number.
    std::optional<std::int64_t> GetLong(const std::string& key) const;

    /// The token of this installation. Never log it.
    static Task<std::string> OutputInstallationToken();
};

} // namespace Orvak::Pelto
