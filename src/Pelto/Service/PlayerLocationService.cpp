#include "Pelto/Service/PlayerLocationService.h"

#include "Engine/Net/Http.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/Service/NoConnectionHandler.h"
#include "Platform/Services.h"

namespace Orvak::Pelto::PlayerLocationService {
namespace {

using CloudResult = BackendReply;

Engine::HttpRequest LocationRequest(const std::string& bearerToken, const PeltoCore& core) {
    return {
        .url = Platform::Current().hosts.location + "/getIP",
        .headers = {{"Authorization", "Bearer " + bearerToken}, {"x-orvak-platform", "play"},
            {"x-orvak-game", core.PeltoConfig().gameId}},
    };
}

/// Nothing if it cannot be had now; the attempt then goes on to its wait like one that found no network.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<std::optional<std::string>> FreshToken(const PeltoCore& core) {
    try {
        co_return co_await core.AuthControl().FetchBearerToken();
    } catch (const std::exception& error) {
        OLog::Warning(std::string("No token for the location: ") + error.what());
        co_return std::nullopt;
    }
}

/// Yields nothing if the host cannot be reached or keeps refusing for a while, or its envelope tells of a failure.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<std::optional<CloudResult>> PerformFetch(std::string bearerToken, const PeltoCore& core) {
    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        // A token lasts an hour, and the network may have been away for longer than the given one had left.
        std::optional<std::string> token = bearerToken;
        if (attempt > 1) token = co_await FreshToken(core);
        Engine::HttpResponse response; // Without a token, as if the host could not be reached.
        if (token) response = co_await Engine::Http::Send(LocationRequest(*token, core));
        if (response.result == Engine::HttpResult::ProtocolError && !response.IsRefusedForNow()) {
            throw HttpException(fmt::format("Status code: {}", response.status));
        }
        if (response.result == Engine::HttpResult::Success) {
            const CloudResult result = CloudResult::Parse(response.body);
            co_return result.IsOk() ? std::optional(result) : std::nullopt;
        }
        co_await Delay(NoConnectionHandler::DelayAfter(attempt, response.retryAfter));
    }
    co_return std::nullopt;
}

IpApiResult ReadLocation(const DynamicMap& data) {
    return {
        .query = data["query"].StringOr(),
        .status = data["status"].StringOr(),
        .message = data["message"].StringOr(),
        .continent = data["continent"].StringOr(),
        .continentCode = data["continentCode"].StringOr(),
        .country = data["country"].StringOr(),
        .countryCode = data["countryCode"].StringOr(),
        .region = data["region"].StringOr(),
        .regionName = data["regionName"].StringOr(),
    };
}

} // namespace

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<std::optional<IpApiResult>> GetPlayerLocation(std::string bearerToken, const PeltoCore& core) {
    try {
        const auto result = co_await PerformFetch(std::move(bearerToken), core);
        if (result) {
            if (IpApiResult location = ReadLocation(result->RequiredData()); location.status == "success")
                co_return location;
        }
        PeltoAnalytics::ReportUnexpectedState(result ? "IpApi failed: " + result->msg : "IpApi failed");
    } catch (const std::exception& error) {
        OLog::Error(std::string("Failed to read location: ") + error.what());
        PeltoAnalytics::LogException(error);
    }
    co_return std::nullopt;
}

} // namespace Orvak::Pelto::PlayerLocationService
