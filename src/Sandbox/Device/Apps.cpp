/*
 * Lets the phone's apps call the backend directly: the address is split into path and query
 * parameters, and the JSON reply is unpacked from its envelope.
 */
#include "Sandbox/Device/Apps.h"

#include "Base/Json.h"
#include "Base/Url.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Network.h"
#include "Sandbox/Device/Phone.h"

namespace Orvak::Sandbox {

AppReply CallBackend(Phone& phone, std::string method, const std::string& url, const Dynamic& body) {
    const auto address = Url::Parse(url);
    if (!address || !phone.network.IsUp()) return {.message = "The service cannot be reached."};

    Request request{.method = std::move(method), .path = address->path, .text = body.IsNull() ? "" : Json::Write(body)};
    for (const auto& parameter : Url::ParseQuery(address->query)) request.parameters.insert(parameter);
    // A reply that is not JSON becomes null, whose status is not 200, so the caller sees a failed
    // call.
    const Dynamic envelope = Json::TryParse(phone.backend.Handle(request).text).value_or(Dynamic());
    return {envelope["status"] == 200, envelope["message"].StringOr(), envelope["data"], envelope};
}

} // namespace Orvak::Sandbox
