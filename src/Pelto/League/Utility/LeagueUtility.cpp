/*
 * Fetches the ladder and the player's league assignment from the backend, and reads numbers out of
 * record keys. The requests go through RequestData, which unwraps the reply, and the two that
 * concern the player share RequestMetadata. A refused or empty reply comes back as nullopt, which
 * callers must check before use.
 */
#include "Pelto/League/Utility/LeagueUtility.h"

#include "Base/Text.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Esports/EsportsUtility.h"
#include "Pelto/PeltoCore.h"

namespace Orvak::Pelto::League::LeagueUtility {
namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<std::optional<DataObject>> RequestData(PeltoCore& core, BackendCall call) {
    const Dynamic reply = co_await Esports::EsportsUtility::Request(core, std::move(call));
    // The status is a field of the reply's body. A reply without one also ends here, since an
    // empty optional never equals 200.
    if (DataObject(reply).OptionalInt("status") != 200 || reply["data"].IsNull()) co_return std::nullopt;
    co_return DataObject(reply["data"]);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<std::optional<LeagueMetadata>> RequestMetadata(PeltoCore& core, BackendCall call) {
    const std::optional<DataObject> data = co_await RequestData(core, std::move(call));
    if (!data) co_return std::nullopt;
    co_return LeagueMetadata::FromDataObject(*data);
}

} // namespace

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<std::optional<LeaguesConfiguration>> RequestLeaguesConfiguration(std::string bearerToken, PeltoCore& core) {
    const std::string path = "/games/" + core.PeltoConfig().GameId() + "/leagues-config";
    const auto data = co_await RequestData(core, {.method = "GET", .uri = path, .bearerToken = bearerToken});
    if (!data) co_return std::nullopt;
    // A malformed ladder makes this constructor throw, so that failure does not arrive as nullopt.
    co_return LeaguesConfiguration(*data);
}

// Not a coroutine itself: it builds the call and hands back the task of RequestMetadata.
// AssignDailyGroup works the same way.
Task<std::optional<LeagueMetadata>> RequestLeagueData(std::string bearerToken, PeltoCore& core) {
    const std::string path = "/user/games/" + core.PeltoConfig().GameId() + "/league-data";
    return RequestMetadata(core, {.method = "GET", .uri = path, .bearerToken = std::move(bearerToken)});
}

Task<std::optional<LeagueMetadata>> AssignDailyGroup(std::string bearerToken, PeltoCore& core) {
    return RequestMetadata(core, {.uri = "/user/assign-daily-group",
                                     .body = Backend::PlatformBody(core),
                                     .bearerToken = std::move(bearerToken)});
}

// Removes the prefix and parses what is left, so "league10" with "league" gives 10. A result of 0
// is ambiguous to the caller: it comes from "league0" as well as from a key that failed to parse.
int ExtractNumber(const std::string& key, const std::string& prefix) {
    const std::optional<int> number = Text::ParseInt(Text::Replace(key, prefix, ""));
    if (!number) OLog::Error("Failed to parse database key number: " + key + ", with prefix " + prefix);
    return number.value_or(0);
}

} // namespace Orvak::Pelto::League::LeagueUtility
