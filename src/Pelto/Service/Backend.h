#pragma once

#include "Base/Dynamic.h"
#include "Pelto/Service/RequestDispatcher.h"

namespace Orvak::Pelto {

class PeltoCore;

/// A JSON call to one of the maker's services, by default on the player's behalf.
struct BackendCall {
    std::string method = "POST";
    /// A path such as "/api/v0/profile" lies on the backend; for another service give the whole address.
    std::string uri;
    /// Null sends none.
    Dynamic body;
    /// Whether to send the player's bearer token.
    bool authorized = true;
    /// The token to send; if there is none, one is fetched right before the request.
    std::optional<std::string> bearerToken;
    RequestDispatcher::StatusFilter allowResponseCode;
    std::string workLabel;
    int showIndicatorDelay = 1;
    std::optional<int> timeout;
    /// One attempt, without the busy indicator.
    bool silent = false;
};

/// The envelope in which the services answer.
struct BackendReply {
    /// Throws `DynamicError` unless the text is a JSON object.
    static BackendReply Parse(std::string_view text);

    bool IsOk() const { return status == 200; }
    /// Throws `DynamicError` unless `data` is an object.
    const DynamicMap& RequiredData() const;

    std::int64_t status = 0; ///< The envelope's own, not that of HTTP. Zero if it has none.
    std::string msg;         ///< Its "msg", or else its "message".
    Dynamic data;
};

/// `co_await Backend::Call(core, {.uri = "/api/v0/user/referral/generate", .body = Backend::GameBody(core)})`
namespace Backend {

/// The backend's base address followed by `path`.
std::string Url(std::string_view path);

/// A body that starts with "gameId" and goes on with `fields`.
DynamicMap GameBody(const PeltoCore& core, const DynamicMap& fields = {});
/// A body that starts with "gameId" and "platformId" and goes on with `fields`.
DynamicMap PlatformBody(const PeltoCore& core, const DynamicMap& fields = {});

/// Yields the answer as it came.
Task<RequestDispatcher::RequestResult> Send(PeltoCore& core, BackendCall call);
/// Yields the envelope of the answer, whatever its status.
Task<BackendReply> Call(PeltoCore& core, BackendCall call);
/// Sends what the outbox keeps. `answered`, if any, runs once the server has had its last word on it, a refusal of the
/// request too (`Outbox::IsAnswered`); then any status but a success fails the call, whatever `allowResponseCode` says.
Task<RequestDispatcher::RequestResult> Deliver(PeltoCore& core, BackendCall call, std::function<void()> answered);

} // namespace Backend

} // namespace Orvak::Pelto
