#include "Pelto/Service/WebUtility.h"

#include "Engine/Net/Http.h"
#include "Pelto/Core/FileUtility.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Service/NoConnectionHandler.h"
#include "Pelto/Service/RequestErrors.h"

namespace Orvak::Pelto {

Task<std::string> WebUtility::DownloadString(std::string url) {
    return DownloadData(std::move(url));
}

// A server that refuses for a while did nothing, and a busy one refuses often, while a lost connection is rare: a
// picture that a survey's question cannot show skips the question. So a refusal is tried again after the waits of the
// dispatcher, a few times as no alert stands behind them, and then fails as a lost connection does.
Task<std::string> WebUtility::DownloadData(std::string url, std::optional<int> timeout) {
    Engine::HttpRequest request{.url = std::move(url)};
    if (timeout) request.timeout = std::chrono::seconds(*timeout);
    for (int attempt = 1;; ++attempt) {
        Engine::HttpResponse response = co_await Engine::Http::Send(request);
        const std::string failure = fmt::format("Status code: {}", response.status);
        if (response.IsRefusedForNow() && attempt > NoConnectionHandler::MaxAutoRetries)
            throw NetworkException(failure);
        if (response.IsRefusedForNow()) {
            co_await Delay(NoConnectionHandler::DelayAfter(attempt, response.retryAfter));
            continue;
        }
        if (response.result == Engine::HttpResult::ProtocolError) throw HttpException(failure);
        if (response.result != Engine::HttpResult::Success) throw NetworkException();
        co_return std::move(response.body);
    }
}

Task<bool> WebUtility::DownloadFile(std::string url, std::filesystem::path localPath, std::string filename) {
    const std::filesystem::path file = localPath / filename;
    co_await FileUtility::WriteBytesToFile(file, co_await DownloadData(std::move(url)));
    co_return FileUtility::FileExists(file);
}

Task<WebUtility::RemoteTexture> WebUtility::GetRemoteTexture(std::string uri, std::optional<int> timeout) {
    try {
        const Engine::Sprite texture = Engine::Sprite::Decode(co_await DownloadData(uri, timeout));
        if (!texture) throw NetworkException("The answer is not a picture.");
        co_return RemoteTexture{.texture = texture};
    } catch (const std::exception& failure) {
        const std::string error = fmt::format("Failed to download image ({}): {}", uri, failure.what());
        OLog::Error(error);
        co_return RemoteTexture{.error = error};
    }
}

} // namespace Orvak::Pelto
