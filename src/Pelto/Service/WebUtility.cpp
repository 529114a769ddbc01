#include "Pelto/Service/WebUtility.h"

#include "Engine/Net/Http.h"
#include "Pelto/Core/FileUtility.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Service/RequestErrors.h"

namespace Orvak::Pelto {

Task<std::string> WebUtility::DownloadString(std::string url) {
    return DownloadData(std::move(url));
}

Task<std::string> WebUtility::DownloadData(std::string url, std::optional<int> timeout) {
    Engine::HttpRequest request{.url = std::move(url)};
    if (timeout) request.timeout = std::chrono::seconds(*timeout);
    Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request));
    if (response.result == Engine::HttpResult::ProtocolError) {
        throw HttpException(fmt::format("Status code: {}", response.status));
    }
    if (response.result != Engine::HttpResult::Success) throw NetworkException();
    co_return std::move(response.body);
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
