#include "Engine/Net/HttpTransfer.h"

#include "Base/Url.h"

#include <algorithm>
#include <charconv>

namespace Orvak::Engine {
namespace {

constexpr std::size_t LargestBody = 64 << 20;
constexpr long MostRedirects = 10;
/// A wait beyond this is cut to it, so that no value that a server sends overflows the clock's arithmetic.
constexpr std::int64_t LongestRetryAfterSeconds = 24 * 60 * 60;

/// Retry-After holds whole seconds, digits alone, or an HTTP date. A date in the past asks for no wait, and more
/// seconds than a number holds ask for the longest.
std::optional<TimeSpan> ReadRetryAfter(std::string_view value) {
    const bool isSeconds = !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
    if (isSeconds) {
        // Left as it is when the digits are too many for it.
        std::int64_t seconds = LongestRetryAfterSeconds;
        std::from_chars(value.data(), value.data() + value.size(), seconds);
        return std::chrono::seconds(std::min(seconds, LongestRetryAfterSeconds));
    }
    const std::time_t date = curl_getdate(std::string(value).c_str(), nullptr);
    if (date == -1) return std::nullopt;
    const TimeSpan wait = FromUnixSeconds(date) - Clock::UtcNow();
    return std::clamp<TimeSpan>(wait, TimeSpan::zero(), std::chrono::seconds(LongestRetryAfterSeconds));
}

} // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request, std::optional<TimeSpan> giveUpAfter) {
    if (!_easy) throw std::bad_alloc();
    curl_easy_setopt(Easy(), CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(Easy(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Easy(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(Easy(), CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(Easy(), CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(Easy(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(Easy(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(Easy(), CURLOPT_WRITEDATA, &_body);
    if (giveUpAfter) curl_easy_setopt(Easy(), CURLOPT_TIMEOUT_MS, static_cast<long>(giveUpAfter->count() / 1000));

    if (const auto url = Url::Parse(request.url); url && url->IsLoopback()) {
        curl_easy_setopt(Easy(), CURLOPT_PROXY, "");
        // Connecting is free here, while an idle connection counts against the local server's bound on connections.
        curl_easy_setopt(Easy(), CURLOPT_FORBID_REUSE, 1L);
    }
    SetContent(request);
}

void HttpTransfer::SetContent(const HttpRequest& request) {
    const std::string& method = request.method;
    if (!request.body.empty() || method == "POST" || method == "PUT" || method == "PATCH") {
        curl_easy_setopt(Easy(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(Easy(), CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    if (method == "HEAD") curl_easy_setopt(Easy(), CURLOPT_NOBODY, 1L);
    if (method != "POST") curl_easy_setopt(Easy(), CURLOPT_CUSTOMREQUEST, method.c_str());

    for (const auto& [name, value] : request.headers)
        AddHeader(value.empty() ? name + ';' : (name + ": ").append(value));
    // A header without a value stops libcurl from adding its own.
    AddHeader("Content-Type:");
    AddHeader("Expect:");
    curl_easy_setopt(Easy(), CURLOPT_HTTPHEADER, _headers.get());
}

void HttpTransfer::AddHeader(const std::string& line) {
    curl_slist* list = curl_slist_append(_headers.get(), line.c_str());
    if (!list) throw std::bad_alloc();
    if (!_headers) _headers.reset(list);
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t size, std::size_t count, void* body) {
    auto& received = *static_cast<std::string*>(body);
    if (received.size() + size * count > LargestBody) return 0;
    received.append(bytes, size * count);
    return size * count;
}

HttpResponse HttpTransfer::TakeResponse(CURLcode outcome) {
    if (outcome != CURLE_OK) {
        const bool badBody = outcome == CURLE_WRITE_ERROR || outcome == CURLE_BAD_CONTENT_ENCODING;
        return {.result = badBody ? HttpResult::DataProcessingError : HttpResult::ConnectionError,
            .error = curl_easy_strerror(outcome)};
    }
    long status = 0;
    curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{HttpResult::Success, static_cast<int>(status), std::move(_body)};
    if (status >= 400) {
        response.result = HttpResult::ProtocolError;
        response.error = "HTTP " + std::to_string(status);
    }
    // Of the last answer, after any redirects. libcurl's own reading of it counts a date against the machine's clock.
    if (curl_header* header = nullptr;
        curl_easy_header(Easy(), "Retry-After", 0, CURLH_HEADER, -1, &header) == CURLHE_OK) {
        response.retryAfter = ReadRetryAfter(header->value);
    }
    return response;
}

} // namespace Orvak::Engine
