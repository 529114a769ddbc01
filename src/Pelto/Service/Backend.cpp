/*
 * Turns a BackendCall into an HTTP request, hands it to the core's request dispatcher and unpacks
 * the JSON envelope that comes back. Call and Deliver both go through Send, which settles the
 * address, the body and the token. Call then parses the answer's text, while Deliver judges the
 * HTTP status itself. Nothing is remembered between calls.
 */
#include "Pelto/Service/Backend.h"

#include "Base/Json.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/Outbox.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/PeltoCore.h"
#include "Platform/Services.h"

namespace Orvak::Pelto {

BackendReply BackendReply::Parse(std::string_view text) {
    const Dynamic envelope = Json::Parse(text);
    if (!envelope.IsMap()) throw DynamicError("The reply is not a JSON object.");
    // "msg" wins over "message". An envelope {"status": 403, "message": "no"} gives status 403 and
    // msg "no", so IsOk() is false even where the HTTP status was 200.
    return {envelope["status"].Int64Or(), envelope["msg"].StringOr(envelope["message"].StringOr()), envelope["data"]};
}

const DynamicMap& BackendReply::RequiredData() const {
    if (!data.IsMap()) throw DynamicError("The reply has no data.");
    return data.AsMap();
}

std::string Backend::Url(std::string_view path) {
    return Platform::Current().hosts.backend + std::string(path);
}

DynamicMap Backend::GameBody(const PeltoCore& core, const DynamicMap& fields) {
    return DynamicMap{{"gameId", core.PeltoConfig().GameId()}}.Merge(fields);
}

DynamicMap Backend::PlatformBody(const PeltoCore& core, const DynamicMap& fields) {
    return GameBody(core, {{"platformId", core.PeltoConfig().PlatformId()}}).Merge(fields);
}

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<std::string> FreshAuthorization(PeltoCore& core) {
    co_return "Bearer " + co_await core.AuthControl().FetchBearerToken();
}

} // namespace

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<RequestDispatcher::RequestResult> Backend::Send(PeltoCore& core, BackendCall call) {
    RequestDispatcher::Request request{
        .method = call.method,
        .uri = call.uri.starts_with('/') ? Url(call.uri) : call.uri,
        .jsonBody = call.body.IsNull() ? "" : Json::Write(call.body),
        .timeout = call.timeout,
    };
    if (call.authorized) {
        // A token given by the caller serves the first sending only; the renewal below asks
        // AuthControl instead.
        if (!call.bearerToken) call.bearerToken = co_await core.AuthControl().FetchBearerToken();
        request.authorization = "Bearer " + *call.bearerToken;
        // A token lasts an hour, and a request that waits for the network may be sent again long after.
        request.renewAuthorization = [&core] { return FreshAuthorization(core); };
    }
    RequestDispatcher& dispatcher = core.RequestDispatcher();
    // The label and the indicator's delay play no part on this path.
    if (call.silent) co_return co_await dispatcher.ExecuteSilently(request, call.allowResponseCode);
    co_return co_await dispatcher.Execute(request, call.allowResponseCode, call.workLabel, call.showIndicatorDelay);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<BackendReply> Backend::Call(PeltoCore& core, BackendCall call) {
    co_return BackendReply::Parse((co_await Send(core, std::move(call))).downloadedText);
}

Task<RequestDispatcher::RequestResult> Backend::Deliver(
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
    PeltoCore& core, BackendCall call, std::function<void()> answered) {
    // Worked out before the call is moved into Send, since the failure below still has to name it.
    const std::string uri = call.uri.starts_with('/') ? Url(call.uri) : call.uri;
    // With each status let through, Send hands back refusals too, so that `answered` can run
    // before the failure is thrown.
    call.allowResponseCode = [](std::int64_t) { return true; };
    RequestDispatcher::RequestResult result = co_await Send(core, std::move(call));
    // This has to come before the status check, which would otherwise throw past it on a refusal.
    // If Send itself throws, `answered` does not run.
    if (answered && Outbox::IsAnswered(result.responseCode)) answered();
    if (!RequestDispatcher::DefaultStatusCheck(result.responseCode))
        throw HttpException(RequestDispatcher::StatusFailure(result.responseCode, uri));
    co_return result;
}

} // namespace Orvak::Pelto
