#pragma once

#include "Base/Dynamic.h"

#include <map>
#include <string>

namespace Orvak::Sandbox {

/// One call of the backend. Each reader refuses the call with 400 if its value is missing or of another type.
struct Request {
    /// Enough for any text that a client keeps with the sandbox: a name, a token, an address.
    static constexpr std::size_t LongestText = 1024;

    std::string method;
    std::string path;
    std::map<std::string, std::string> parameters; ///< Of the query, and the "{name}" steps of the route.
    std::map<std::string, std::string> headers;    ///< By their names in lower case.
    std::string text;

    Dynamic body;       ///< The parsed `text`; null if that is empty.
    std::string userId; ///< Whose token came with it; empty on a public route.

    // Members of the body.
    [[nodiscard]] const Dynamic& Member(std::string_view name) const;
    [[nodiscard]] const std::string& String(std::string_view name) const;
    /// A text of at most `longest` bytes, for one that is kept: each start reads all that is kept.
    [[nodiscard]] const std::string& String(std::string_view name, std::size_t longest) const;
    /// A text that is safe to use as one step of a path.
    [[nodiscard]] const std::string& Id(std::string_view name) const;
    [[nodiscard]] int Int(std::string_view name) const;
    [[nodiscard]] bool Bool(std::string_view name) const;

    /// A parameter that is safe to use as one step of a path.
    [[nodiscard]] const std::string& Parameter(const std::string& name) const;
    /// Empty if it was not sent.
    [[nodiscard]] std::string Header(const std::string& name) const;
    /// The token of an "Authorization: Bearer" header; empty if there is none.
    [[nodiscard]] std::string BearerToken() const;
};

} // namespace Orvak::Sandbox
