#include "Pelto/Core/BootupAppChecker.h"

#include "Base/Text.h"
#include "Pelto/Ads/MediaNetworkControl.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/PeltoPrivateConfig.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/Service/SupportedGamesService.h"

namespace Orvak::Pelto {

namespace {

constexpr int TimeoutSeconds = 7;

/// For a reply that is not a success and gives no reason: what it lacks, for the alert to say.
std::string WhatIsWrong(const BackendReply& reply) {
    if (!reply.data.IsMap()) return "The reply has no data.";
    if (reply.status == 0) return "The reply has no status.";
    return fmt::format("The reply has the status {}.", reply.status);
}

} // namespace

Task<bool> BootupAppChecker::PerformBootupChecks() {
    const PeltoConfig& config = _core.PeltoConfig();
    const auto buildNumber = Text::ParseInt(config.buildNumber);
    if (!buildNumber) throw FormatException("The build number is not an integer: " + config.buildNumber);

    const BackendCall call{
        .method = "GET",
        .uri = fmt::format("/api/v0/bootup?gameId={}&platformId={}", config.GameId(), config.PlatformId()),
        .authorized = false,
        .timeout = TimeoutSeconds,
    };
    const BackendReply reply = co_await Backend::Call(_core, call);
    if (!reply.IsOk()) throw std::runtime_error(reply.msg.empty() ? WhatIsWrong(reply) : reply.msg);

    const DataObject data(reply.RequiredData());
    const int serverVersion = data.OptionalInt("apiVersion").value_or(0);
    const int serverBuild = data.OptionalInt("buildNumber").value_or(0);
    Distribute(reply.data);
    OLog::Info(fmt::format("Client API version: {}, Server API version: {}, "
                           "Client build number: {}, Server build number: {}",
        CurrentVersion, serverVersion, *buildNumber, serverBuild));
    co_return serverVersion > CurrentVersion || *buildNumber < serverBuild;
}

void BootupAppChecker::Distribute(const Dynamic& data) {
    _core.PeltoPrivateConfig().Load(data, _core.PeltoConfig());
    _core.GameBootupConfig().Load(data);
    _core.MediaNetworkControl().Load(data["placements"]);
    _supportedGamesService.LoadCrossPromoRewards(data["crossPromoRewards"]);
    _iapService.LoadConsumableProducts(data["products"]);
}

} // namespace Orvak::Pelto
