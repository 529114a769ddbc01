#pragma once

#include "Platform/Cloud/CloudApp.h"
#include "Sandbox/Cloud/AuthClient.h"
#include "Sandbox/Cloud/DocumentStore.h"
#include "Sandbox/Cloud/DynamicLinks.h"
#include "Sandbox/Cloud/FileStorage.h"
#include "Sandbox/Cloud/Messaging.h"
#include "Sandbox/Cloud/RealtimeDatabase.h"
#include "Sandbox/Cloud/RemoteSettings.h"
#include "Sandbox/Cloud/Telemetry.h"

namespace Orvak::Sandbox {

/// The cloud kit. Its databases work on the state directly, so they go on when the network is down, as a real kit does
/// from its cache.
class CloudApp final : public Platform::ICloudApp {
public:
    CloudApp(State& state, Accounts& accounts, const Network& network);

    /// Yields the device's "cloudDependencies", if that is set.
    Task<std::string> CheckAndFixDependencies() override;
    Task<std::string> InstallationToken(bool forceRefresh) override;

    AuthClient& Auth() override { return _auth; }
    RealtimeDatabase& Database() override { return _database; }
    /// Every address leads to the esports database.
    RealtimeDatabase& Database(const std::string& /*url*/) override { return _esports; }
    DocumentStore& Documents() override { return _documents; }
    FileStorage& Storage(const std::string& /*bucket*/) override { return _storage; }
    Sandbox::RemoteSettings& RemoteSettings() override { return _remoteSettings; }
    Sandbox::Messaging& Messaging() override { return _messaging; }
    Sandbox::DynamicLinks& DynamicLinks() override { return _links; }
    Telemetry& Analytics() override { return _telemetry; }
    Telemetry& CrashReporter() override { return _telemetry; }

private:
    Tree& _device;
    AuthClient _auth;
    RealtimeDatabase _database;
    RealtimeDatabase _esports;
    DocumentStore _documents;
    FileStorage _storage;
    Sandbox::RemoteSettings _remoteSettings;
    Sandbox::Messaging _messaging;
    Sandbox::DynamicLinks _links;
    Telemetry _telemetry;
};

} // namespace Orvak::Sandbox
