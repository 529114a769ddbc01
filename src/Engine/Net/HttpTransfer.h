#pragma once

#include "Engine/Net/Http.h"

#include <curl/curl.h>
#include <memory>

namespace Orvak::Engine {

/// One request as libcurl holds it.
class HttpTransfer final {
public:
    /// With `giveUpAfter`, libcurl itself ends the transfer after that much real time.
    HttpTransfer(const HttpRequest& request, std::optional<TimeSpan> giveUpAfter);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    [[nodiscard]] CURL* Easy() const { return _easy.get(); }
    [[nodiscard]] HttpResponse TakeResponse(CURLcode outcome);

private:
    void SetContent(const HttpRequest& request);
    void AddHeader(const std::string& line);
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* body);

    std::string _body;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

} // namespace Orvak::Engine
