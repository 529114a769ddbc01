/*
 * Fetches the remote settings once and then answers typed reads from the platform's store. The
 * object holds no values itself, so its readers see whatever that store has in effect at the time
 * of the call.
 */
#include "Pelto/Core/RemoteConfig.h"

#include "Base/Text.h"
#include "Pelto/Core/OLog.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/RemoteSettings.h"
#include "Platform/Services.h"

namespace Orvak::Pelto {

namespace {

Platform::IRemoteSettings& Settings() {
    return Platform::Current().cloud.RemoteSettings();
}

} // namespace

std::map<std::string, std::string> RemoteConfigData::CreateDefaults() {
    return {{Keys::AllowReferrals, "false"}, {Keys::NotificationsAskLocation, NotificationsLocation::PeltoFirstOpen}};
}

Task<> RemoteConfig::Fetch() {
    try {
        // The order matters: the defaults are in place before anything can fail, and activation
        // needs the fetched values. If one step throws, the later ones are skipped and the error
        // is only logged, so the start-up goes on.
        co_await Settings().SetDefaults(RemoteConfigData::CreateDefaults());
        co_await Settings().Fetch();
        co_await Settings().Activate();
    } catch (const std::exception& error) {
        OLog::Error(error.what());
    }
}

bool RemoteConfig::GetBool(const std::string& key) const {
    return GetOptionalBool(key).value_or(false);
}

std::optional<bool> RemoteConfig::GetOptionalBool(const std::string& key) const {
    // Keeps "no value" apart from "false", so that a caller can choose its own fallback. GetBool
    // merges the two.
    const auto value = Settings().Value(key);
    return value ? std::optional(Platform::IRemoteSettings::ToBool(*value)) : std::nullopt;
}

std::string RemoteConfig::GetStringOrEmpty(const std::string& key) const {
    return Settings().Value(key).value_or("");
}

std::optional<std::int64_t> RemoteConfig::GetLong(const std::string& key) const {
    return Text::ParseInt64(GetStringOrEmpty(key));
}

Task<std::string> RemoteConfig::OutputInstallationToken() {
    return Platform::Current().cloud.InstallationToken(false);
}

} // namespace Orvak::Pelto
