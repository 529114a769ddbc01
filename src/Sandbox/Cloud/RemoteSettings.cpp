#include "Sandbox/Cloud/RemoteSettings.h"

#include "Sandbox/Backend/Network.h"
#include "Sandbox/Seed.h"
#include "Sandbox/State/State.h"

namespace Orvak::Sandbox {

Task<> RemoteSettings::SetDefaults(std::map<std::string, std::string> defaults) {
    _defaults = std::move(defaults);
    co_await Yield();
}

Task<> RemoteSettings::Fetch() {
    co_await _network.RoundTrip();
    _state.device.Set("remoteConfig/fetched", Overlaid(Seed("RemoteConfig"), _state.ledger.Get("remoteConfig")));
}

Task<> RemoteSettings::Activate() {
    co_await Yield();
    _state.device.Set("remoteConfig/active", _state.device.Get("remoteConfig/fetched"));
}

std::optional<std::string> RemoteSettings::Value(const std::string& key) const {
    const Dynamic active = _state.device.Get("remoteConfig/active");
    if (active.Has(key)) return active[key].ToString();
    const auto fallback = _defaults.find(key);
    return fallback == _defaults.end() ? std::nullopt : std::optional(fallback->second);
}

} // namespace Orvak::Sandbox
