#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvak {

/// An absolute address taken apart. Scheme and host are in lower case; the other parts are as they were written.
struct Url {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    std::string scheme;
    std::string host; ///< Empty for an address without "//", such as "mailto:a@b.c".
    std::optional<int> port;
    std::string path;
    std::string query;    ///< Without the '?'.
    std::string fragment; ///< Without the '#'.

    static std::optional<Url> Parse(std::string_view text);

    /// Percent-encodes everything but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
    /// A malformed escape stays as it is, and so does '+'.
    static std::string Unescape(std::string_view text);

    /// Reads "a=1&b=x+y", unescaping names and values and taking '+' for a space.
    static Parameters ParseQuery(std::string_view query);
    static std::string BuildQuery(const Parameters& parameters);

    /// The unescaped value of the first query parameter of that name.
    [[nodiscard]] std::optional<std::string> Parameter(std::string_view name) const;
    [[nodiscard]] bool IsLoopback() const;
};

} // namespace Orvak
