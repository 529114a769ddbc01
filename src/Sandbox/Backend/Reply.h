#pragma once

#include "Base/Dynamic.h"

#include <stdexcept>
#include <string>

namespace Orvak::Sandbox {

struct Reply {
    int status = 200;
    std::string text;
    std::string contentType = "application/json";

    /// The envelope {"status": 200, "msg", "message", "data"}; null data is left out.
    static Reply Ok(const Dynamic& data = {});
    /// Clients differ in which of "msg" and "message" they read, so both carry the message.
    static Reply Envelope(int httpStatus, int status, const std::string& message, const Dynamic& data = {});
    /// A body without the envelope.
    static Reply Json(const Dynamic& body, int httpStatus = 200);
};

/// Ends a call with this reply and undoes all that the call wrote.
class Refusal final : public std::runtime_error {
public:
    explicit Refusal(Reply answer) : std::runtime_error(answer.text), reply(std::move(answer)) {}

    Reply reply;
};

/// Refuses by HTTP status.
[[noreturn]] void Refuse(int status, const std::string& message);
/// Refuses with HTTP 200, for the clients that read the envelope's status.
[[noreturn]] void RefuseInEnvelope(int status, const std::string& message);

} // namespace Orvak::Sandbox
