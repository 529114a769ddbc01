#pragma once

#include "Platform/Cloud/RemoteSettings.h"

namespace Orvak::Sandbox {

class Network;
class State;

/// Serves "Data/Sandbox/RemoteConfig.json", overlaid by the ledger's "remoteConfig".
class RemoteSettings final : public Platform::IRemoteSettings {
public:
    RemoteSettings(State& state, const Network& network) : _state(state), _network(network) {}

    Task<> SetDefaults(std::map<std::string, std::string> defaults) override;
    Task<> Fetch() override;
    Task<> Activate() override;
    std::optional<std::string> Value(const std::string& key) const override;

private:
    State& _state;
    const Network& _network;
    std::map<std::string, std::string> _defaults;
};

} // namespace Orvak::Sandbox
