#include "Base/Url.h"

#include "Base/Crypto.h"
#include "Base/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace Orvak {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsScheme(std::string_view text) {
    return !text.empty() && IsLetter(text.front()) && std::ranges::all_of(text, [](char c) {
        return IsLetter(c) || IsDigit(c) || Text::Contains("+-.", {&c, 1});
    });
}

/// Shortens `text` to what precedes `mark`, and returns what follows it.
std::string_view CutTail(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) return {};
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

bool ReadAuthority(std::string_view authority, Url& url) {
    authority.remove_prefix(authority.rfind('@') + 1);
    if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos && !authority.ends_with(']')) {
        const std::string_view port = authority.substr(colon + 1);
        url.port = Text::ParseInt(port);
        if (!port.empty() && (!std::ranges::all_of(port, IsDigit) || !url.port || *url.port > 65535)) return false;
        authority = authority.substr(0, colon);
    }
    url.host = Text::ToLower(authority);
    return std::ranges::none_of(authority, [](unsigned char c) { return c <= ' ' || c == '\\'; });
}

std::string UnescapeForm(std::string_view text) {
    return Url::Unescape(Text::Replace(text, "+", " "));
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || !IsScheme(text.substr(0, colon))) return std::nullopt;

    Url url{.scheme = Text::ToLower(text.substr(0, colon))};
    text.remove_prefix(colon + 1);
    url.fragment = CutTail(text, '#');
    url.query = CutTail(text, '?');
    if (text.starts_with("//")) {
        const std::size_t pathStart = std::min(text.find('/', 2), text.size());
        if (!ReadAuthority(text.substr(2, pathStart - 2), url)) return std::nullopt;
        text.remove_prefix(pathStart);
    }
    url.path = text;
    if (url.host.empty() && (url.scheme == "http" || url.scheme == "https")) return std::nullopt;
    return url;
}

std::string Url::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool plain = IsLetter(c) || IsDigit(c) || Text::Contains("-._~", {&c, 1});
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string Url::Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto byte = text.front() == '%' && text.size() >= 3 ? Crypto::FromHex(text.substr(1, 2)) : std::nullopt;
        plain += byte ? byte->front() : text.front();
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

Url::Parameters Url::ParseQuery(std::string_view query) {
    Parameters parameters;
    for (std::string_view name : Text::SplitNonEmpty(query, '&')) {
        const std::string_view value = CutTail(name, '=');
        parameters.emplace_back(UnescapeForm(name), UnescapeForm(value));
    }
    return parameters;
}

std::string Url::BuildQuery(const Parameters& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters) pairs.push_back(Escape(name) + '=' + Escape(value));
    return Text::Join(pairs, "&");
}

std::optional<std::string> Url::Parameter(std::string_view name) const {
    for (const auto& [key, value] : ParseQuery(query)) {
        if (key == name) return value;
    }
    return std::nullopt;
}

bool Url::IsLoopback() const {
    const bool numeric = std::ranges::all_of(host, [](char c) { return IsDigit(c) || c == '.'; });
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

} // namespace Orvak
