/*
 * Sends requests over HTTP and sorts each outcome into a result, an `HttpException` or a
 * `NetworkException`. Both public ways in end in `ExecuteWebRequest`, which makes one attempt;
 * `Execute` hands that attempt to the no-connection handler, which may run it again, while
 * `ExecuteSilently` runs it once and lets the failure through. The exception type therefore
 * matters: it tells a failure worth repeating from a final one.
 */
#include "Pelto/Service/RequestDispatcher.h"

#include "Base/Text.h"
#include "Engine/Net/Http.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/WorksInProgress.h"
#include "Pelto/Service/NoConnectionHandler.h"

#include <fmt/format.h>
#include <limits>

namespace Orvak::Pelto {

namespace {

// As a delay in seconds this is about 68 years, so no request lasts long enough to show the
// indicator.
constexpr int NeverShowIndicator = std::numeric_limits<int>::max();
constexpr std::int64_t Unauthorized = 401;

/// Failure messages reach the log and crash reports, where the values that complete a sign-in must not appear.
std::string MaskSecrets(const std::string& url) {
    const std::size_t mark = url.find('?');
    if (mark == std::string::npos) return url;
    std::vector<std::string> parameters = Text::Split(url.substr(mark + 1), '&');
    for (std::string& parameter : parameters) {
        for (const std::string secret : {"oauth_token=", "oauth_verifier="}) {
            // The name stays and the value goes: "?a=1&oauth_token=xyz" becomes
            // "?a=1&oauth_token=***". The '=' in the prefix keeps longer names that merely begin
            // alike from matching.
            if (parameter.starts_with(secret)) parameter = secret + "***";
        }
    }
    return url.substr(0, mark + 1) + Text::Join(parameters, "&");
}

} // namespace

RequestDispatcher::RequestDispatcher(
    NoConnectionHandler& noConnectionHandler, WorksInProgress& works, const PeltoConfig& config)
    : _noConnectionHandler(noConnectionHandler), _works(works), _config(config) {}

Task<RequestDispatcher::RequestResult> RequestDispatcher::Execute(
    Request request, StatusFilter allowResponseCode, std::string workLabel, int showIndicatorDelay) {
    // The attempts own what they use, because they go on if the caller abandons this task.
    const auto lastAttempt = std::make_shared<Task<RequestResult>>();
    // Shared rather than captured by value, so that the count carries over from one run of the
    // callback to the next, even if the callback is copied. The dispatcher itself is captured as a
    // bare `this` and must outlive the attempts.
    const auto attempts = std::make_shared<int>(0);
    co_await _noConnectionHandler.Execute([=, this] {
        // The count is read before it rises: the first run sees 0 and is no retry, the second sees
        // 1 and is.
        const bool isRetry = (*attempts)++ > 0;
        return *lastAttempt = ExecuteWebRequest(request, allowResponseCode, workLabel, showIndicatorDelay, isRetry);
    });
    // Each attempt overwrites the stored task, so this reads the response of the last one.
    co_return lastAttempt->Result();
}

Task<RequestDispatcher::RequestResult> RequestDispatcher::ExecuteSilently(
    Request request, StatusFilter allowResponseCode) {
    // `isRetry` keeps its default of false, so the given authorization is used first; a 401 still
    // renews it.
    return ExecuteWebRequest(std::move(request), std::move(allowResponseCode), "", NeverShowIndicator);
}

std::string RequestDispatcher::StatusFailure(std::int64_t statusCode, const std::string& uri) {
    return fmt::format("Status code: {}\n\nLocation: {}", statusCode, MaskSecrets(uri));
}

Engine::HttpRequest RequestDispatcher::MakeWebRequest(const Request& request) const {
    Engine::HttpRequest web{.method = request.method, .url = request.uri, .body = request.jsonBody};
    if (!request.authorization.empty()) web.headers.emplace_back("Authorization", request.authorization);
    if (!request.xApiKey.empty()) web.headers.emplace_back("x-api-key", request.xApiKey);
    if (!request.jsonBody.empty()) web.headers.emplace_back("Content-Type", "application/json");
    // Without a timeout in the request, the default of `HttpRequest` stands.
    if (request.timeout) web.timeout = std::chrono::seconds(*request.timeout);
    web.headers.emplace_back("x-orvak-platform", "play");
    web.headers.emplace_back("x-orvak-game", _config.gameId);
    return web;
}

Task<RequestDispatcher::RequestResult> RequestDispatcher::ExecuteWebRequest(
    Request request, StatusFilter allowResponseCode, std::string workLabel, int showIndicatorDelay, bool isRetry) {
    // Calling an empty `std::function` throws `std::bad_function_call`, so the default must be in
    // place before the status is checked.
    if (!allowResponseCode) allowResponseCode = DefaultStatusCheck;
    if (isRetry && request.renewAuthorization) request.authorization = co_await request.renewAuthorization();
    // Lives until the task ends, so the work also covers a second send and is released when an
    // exception leaves.
    const ScopedWork work(_works, std::move(workLabel), showIndicatorDelay);
    Engine::HttpResponse response = co_await Engine::Http::Send(MakeWebRequest(request));
    // A refused authorization took no effect, so the request may go once more with a fresh one.
    if (response.result == Engine::HttpResult::ProtocolError && response.status == Unauthorized &&
        request.renewAuthorization) {
        // Done once, not in a loop: a second 401 goes on to the caller's filter, and the default
        // filter turns it into an `HttpException`.
        request.authorization = co_await request.renewAuthorization();
        response = co_await Engine::Http::Send(MakeWebRequest(request));
    }
    const auto failure = [&] { return StatusFailure(response.status, request.uri); };
    // Whatever the caller accepts, a server that refuses for a while took no action, so the request goes again as
    // after a lost connection.
    if (response.IsRefusedForNow()) throw NetworkException::Refusal(failure(), response.retryAfter);
    if (response.result == Engine::HttpResult::ProtocolError) {
        // With the default filter a 404 throws; with a filter that accepts 404 it is returned with
        // its body like a success.
        if (!allowResponseCode(response.status)) throw HttpException(failure());
    } else if (response.result != Engine::HttpResult::Success) {
        throw NetworkException();
    }
    co_return RequestResult{response.status, std::move(response.body)};
}

} // namespace Orvak::Pelto
