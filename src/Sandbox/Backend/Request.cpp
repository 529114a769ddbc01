/*
 * Reads typed values out of a request. The readers of the body and of parameters check through
 * `Require`, which ends the call by throwing a refusal, so the access after it can rely on the
 * type. `Header` and `BearerToken` give an empty string instead.
 */
#include "Sandbox/Backend/Request.h"

#include "Sandbox/Backend/Reply.h"
#include "Sandbox/State/Tree.h"

#include <fmt/format.h>
#include <utility>

namespace Orvak::Sandbox {
namespace {

void Require(bool holds, std::string_view name, std::string_view expectation) {
    if (!holds) Refuse(400, fmt::format("\"{}\" must be {}", name, expectation));
}

} // namespace

const Dynamic& Request::Member(std::string_view name) const {
    Require(!body[name].IsNull(), name, "given");
    return body[name];
}

const std::string& Request::String(std::string_view name) const {
    Require(body[name].IsString(), name, "a text");
    return body[name].AsString();
}

const std::string& Request::String(std::string_view name, std::size_t longest) const {
    // The inner `String` has already refused anything but a text. The size counts bytes, so a
    // letter that takes two in UTF-8 counts twice.
    Require(String(name).size() <= longest, name, fmt::format("at most {} bytes long", longest));
    return String(name);
}

const std::string& Request::Id(std::string_view name) const {
    Require(Tree::IsKey(String(name)), name, "an id");
    return String(name);
}

int Request::Int(std::string_view name) const {
    // 2147483648 is a whole number too, but is refused here rather than cut down to an `int`.
    Require(body[name].IsInt() && std::in_range<int>(body[name].AsInt64()), name, "a whole number");
    return body[name].AsInt();
}

bool Request::Bool(std::string_view name) const {
    Require(body[name].IsBool(), name, "true or false");
    return body[name].AsBool();
}

const std::string& Request::Parameter(const std::string& name) const {
    const auto found = parameters.find(name);
    // The order matters: `found` may be read only once it is known not to be the end.
    Require(found != parameters.end() && Tree::IsKey(found->second), name, "an id");
    return found->second;
}

std::string Request::Header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

std::string Request::BearerToken() const {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = Header("authorization");
    // The scheme must match in case and with its space: "Bearer abc" gives "abc", "bearer abc"
    // gives an empty string.
    return header.starts_with(Scheme) ? header.substr(Scheme.size()) : std::string();
}

} // namespace Orvak::Sandbox
