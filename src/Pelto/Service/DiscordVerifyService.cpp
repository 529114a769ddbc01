/*
 * Requests a verification code from the backend and publishes it through a reactive variable. The
 * old code is cleared before the request and a new one is set only on status 200, so observers
 * never see a stale code while waiting.
 */
#include "Pelto/Service/DiscordVerifyService.h"

#include "Pelto/Core/OLog.h"
#include "Pelto/Service/Backend.h"

namespace Orvak::Pelto {

IReadableData<bool> DiscordVerifyService::HasVerificationCode() const {
    return _verificationCode.Map([](const std::string& code) { return !code.empty(); });
}

Task<DiscordVerifyService::GenerateVerificationResponse> DiscordVerifyService::GenerateVerificationCode() {
    ClearVerificationCode();
    const GenerateVerificationResponse response = co_await GenerateCode();
    if (response.status == 200) {
        _verificationCode.SetValue(response.data.connectionCode);
    } else {
        OLog::Error(fmt::format("There has been an error generating the verification code, status: {}, message: {}",
            response.status, response.msg));
    }
    co_return response;
}

Task<DiscordVerifyService::GenerateVerificationResponse> DiscordVerifyService::GenerateCode() {
    const BackendReply reply = co_await Backend::Call(
        _core, {.uri = "/api/v0/user/discord/generate-code", .body = Backend::PlatformBody(_core)});
    // Success demands a data object and throws without one. A refusal takes whatever entries there
    // are, so its status and message still reach the caller.
    const DynamicMap data = reply.IsOk() ? reply.RequiredData() : reply.data.Entries();
    co_return GenerateVerificationResponse{
        reply.status, reply.msg, {data["connectionCode"].StringOr(), data["verificationMessage"].StringOr()}};
}

} // namespace Orvak::Pelto
