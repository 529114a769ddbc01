#pragma once

#include "Base/Task.h"
#include "Pelto/Service/RequestErrors.h"

#include <functional>

namespace Orvak::Engine {
struct HttpRequest;
}

namespace Orvak::Pelto {

class NoConnectionHandler;
class WorksInProgress;
struct PeltoConfig;

/// The only road to the backend. For a JSON call on the player's behalf, `Backend::Call` is the short way onto it.
class RequestDispatcher final {
public:
    /// Empty texts are not sent.
    struct Request {
        std::string method;
        std::string uri;
        std::string authorization;
        std::string xApiKey;
        std::string jsonBody;
        std::optional<int> timeout; ///< Seconds.
        /// Gives the authorization for each attempt after the first, as one may be sent again long after the first,
        /// and for one more attempt when the server refuses the authorization: a caller may have held its token for
        /// longer than the token lasts.
        std::function<Task<std::string>()> renewAuthorization;
    };

    struct RequestResult {
        std::int64_t responseCode = 0;
        std::string downloadedText;
    };

    /// Says which statuses are results rather than an `HttpException`. It is asked only from 400 on, and never about a
    /// 429 or 503: the backend promises that a refusal for a while did nothing, so that is a `NetworkException` with
    /// its Retry-After.
    using StatusFilter = std::function<bool(std::int64_t statusCode)>;

    RequestDispatcher(NoConnectionHandler& noConnectionHandler, WorksInProgress& works, const PeltoConfig& config);

    /// Retries network failures and refusals for a while without limit, each no sooner than the server asked. The busy
    /// indicator shows once an attempt has taken the delay, in seconds.
    Task<RequestResult> Execute(
        Request request, StatusFilter allowResponseCode = {}, std::string workLabel = {}, int showIndicatorDelay = 1);

    /// One attempt and no indicator, so it may also fail with `NetworkException`.
    Task<RequestResult> ExecuteSilently(Request request, StatusFilter allowResponseCode = {});

    static bool DefaultStatusCheck(std::int64_t statusCode) { return statusCode >= 200 && statusCode < 300; }
    /// What the `HttpException` of a status that the caller does not accept says.
    static std::string StatusFailure(std::int64_t statusCode, const std::string& uri);

private:
    Engine::HttpRequest MakeWebRequest(const Request& request) const;
    Task<RequestResult> ExecuteWebRequest(Request request, StatusFilter allowResponseCode, std::string workLabel,
        int showIndicatorDelay, bool isRetry = false);

    NoConnectionHandler& _noConnectionHandler;
    WorksInProgress& _works;
    const PeltoConfig& _config;
};

} // namespace Orvak::Pelto
