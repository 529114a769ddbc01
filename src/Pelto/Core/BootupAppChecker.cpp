/*
 * Asks the backend at startup for its versions and settings, hands the settings to the parts of
 * the core that need them, and tells whether the client is out of date. A reply that is not a
 * success throws before anything is distributed, with a message fit for an alert.
 */
#include "Pelto/Core/BootupAppChecker.h"

#include "Base/Json.h"
#include "Base/Text.h"
#include "Pelto/Ads/MediaNetworkControl.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/PeltoPrivateConfig.h"
#include "Pelto/Core/StringUtility.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/Service/SupportedGamesService.h"

namespace Orvak::Pelto {

namespace {

constexpr int TimeoutSeconds = 7;

// Keeps an unexpectedly long status, such as a whole object, from filling the alert.
constexpr int ShownStatusChars = 40;

/// For a reply that is not a success and gives no reason: the status that it has, or else what it lacks, for the
/// alert to say.
std::string WhatIsWrong(const Dynamic& envelope) {
    const Dynamic& status = envelope["status"];
    const std::string written = StringUtility::TruncateString(Json::Write(status), ShownStatusChars);
    // A number is reported before the other cases. The last line is reached only with a null
    // status, where a map under "data" shows that just the status is lacking.
    if (status.IsNumber()) return fmt::format("The reply has the status {}.", written);
    if (!status.IsNull()) return fmt::format("The reply has a status that is not a number: {}.", written);
    return envelope["data"].IsMap() ? "The reply has no status." : "The reply has no data.";
}

} // namespace

Task<bool> BootupAppChecker::PerformBootupChecks() {
    const PeltoConfig& config = _core.PeltoConfig();
    const auto buildNumber = Text::ParseInt(config.buildNumber);
    // Checked before the request is sent, as the comparison at the end would be impossible without
    // it.
    if (!buildNumber) throw FormatException("The build number is not an integer: " + config.buildNumber);

    const BackendCall call{
        .method = "GET",
        .uri = fmt::format("/api/v0/bootup?gameId={}&platformId={}", config.GameId(), config.PlatformId()),
        .authorized = false,
        .timeout = TimeoutSeconds,
    };
    const std::string answer = (co_await Backend::Send(_core, call)).downloadedText;
    const BackendReply reply = BackendReply::Parse(answer);
    // The backend's own message takes precedence; the answer is parsed again only when there is
    // none, to describe what was wrong with it.
    if (!reply.IsOk()) throw std::runtime_error(reply.msg.empty() ? WhatIsWrong(Json::Parse(answer)) : reply.msg);

    const DataObject data(reply.RequiredData());
    // An absent version counts as 0 and so does not by itself call an ordinary client with
    // positive numbers outdated.
    const int serverVersion = data.OptionalInt("apiVersion").value_or(0);
    const int serverBuild = data.OptionalInt("buildNumber").value_or(0);
    // Happens before the versions are compared, so the settings are loaded even when the result is
    // true.
    Distribute(reply.data);
    OLog::Info(fmt::format("Client API version: {}, Server API version: {}, "
                           "Client build number: {}, Server build number: {}",
        CurrentVersion, serverVersion, *buildNumber, serverBuild));
    // Either number is enough: with equal API versions, client build 120 against server build 125
    // gives true, and 125 against 125 gives false. A client newer than the server is accepted.
    co_return serverVersion > CurrentVersion || *buildNumber < serverBuild;
}

// The two configs receive the whole data and pick out their own parts, while the others get just
// the value under their key.
void BootupAppChecker::Distribute(const Dynamic& data) {
    _core.PeltoPrivateConfig().Load(data, _core.PeltoConfig());
    _core.GameBootupConfig().Load(data);
    _core.MediaNetworkControl().Load(data["placements"]);
    _supportedGamesService.LoadCrossPromoRewards(data["crossPromoRewards"]);
    _iapService.LoadConsumableProducts(data["products"]);
}

} // namespace Orvak::Pelto
