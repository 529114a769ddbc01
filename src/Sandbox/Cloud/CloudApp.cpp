#include "Sandbox/Cloud/CloudApp.h"

#include "Base/Ids.h"
#include "Sandbox/State/State.h"

namespace Orvak::Sandbox {

CloudApp::CloudApp(State& state, Accounts& accounts, const Network& network)
    : _device(state.device),
      _auth(accounts, state.device, network),
      _database(state.database, _auth),
      _esports(state.esports, _auth),
      _documents(state.documents),
      _storage(network),
      _remoteSettings(state, network),
      _messaging(state.device, network),
      _telemetry(state.ledger) {}

Task<std::string> CloudApp::CheckAndFixDependencies() {
    co_await Yield();
    co_return _device.Get("cloudDependencies").StringOr(DependenciesAvailable);
}

Task<std::string> CloudApp::InstallationToken(bool /*forceRefresh*/) {
    co_await Yield();
    _device.SetIfMissing("installationToken", Ids::Guid());
    co_return _device.Get("installationToken").AsString();
}

} // namespace Orvak::Sandbox
