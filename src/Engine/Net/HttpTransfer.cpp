#include "Engine/Net/HttpTransfer.h"

#include "Base/Url.h"

namespace Orvak::Engine {
namespace {

constexpr std::size_t LargestBody = 64 << 20;
constexpr long MostRedirects = 10;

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
    if (status < 400) return {HttpResult::Success, static_cast<int>(status), std::move(_body)};
    return {HttpResult::ProtocolError, static_cast<int>(status), std::move(_body), "HTTP " + std::to_string(status)};
}

} // namespace Orvak::Engine
