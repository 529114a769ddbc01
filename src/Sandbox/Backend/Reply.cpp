/*
 * Builds the JSON replies and throws the refusals: `Ok` goes through `Envelope` and that through
 * `Json`, while both refusals wrap an `Envelope` without data.
 */
#include "Sandbox/Backend/Reply.h"

#include "Base/Json.h"

namespace Orvak::Sandbox {

Reply Reply::Ok(const Dynamic& data) {
    return Envelope(200, 200, "OK", data);
}

Reply Reply::Envelope(int httpStatus, int status, const std::string& message, const Dynamic& data) {
    DynamicMap envelope{{"status", status}, {"msg", message}, {"message", message}};
    if (!data.IsNull()) envelope.Set("data", data);
    return Json(envelope, httpStatus);
}

Reply Reply::Json(const Dynamic& body, int httpStatus) {
    return {.status = httpStatus, .text = Orvak::Json::Write(body)};
}

void Refuse(int status, const std::string& message) {
    throw Refusal(Reply::Envelope(status, status, message));
}

void RefuseInEnvelope(int status, const std::string& message) {
    // For status 404 the client gets HTTP 200 and a body whose "status" is 404.
    throw Refusal(Reply::Envelope(200, status, message));
}

} // namespace Orvak::Sandbox
