#pragma once

#include "Base/Task.h"
#include "Engine/Graphics/Sprite.h"

#include <filesystem>

namespace Orvak::Pelto {

/// Plain downloads: none of the SDK's headers and no busy indicator, and no retry but a few after a refusal for a while
/// (503, 429). They fail with `HttpException` or `NetworkException`, which a refusal that goes on ends in.
namespace WebUtility {

struct RemoteTexture {
    Engine::Sprite texture; ///< Null after a failure.
    std::string error;
};

Task<std::string> DownloadString(std::string url);
/// The time-out is in seconds.
Task<std::string> DownloadData(std::string url, std::optional<int> timeout = std::nullopt);
/// Yields whether the file exists afterwards. An interrupted download leaves none.
Task<bool> DownloadFile(std::string url, std::filesystem::path localPath, std::string filename);
/// Never fails: the error is logged and returned.
Task<RemoteTexture> GetRemoteTexture(std::string uri, std::optional<int> timeout = std::nullopt);

} // namespace WebUtility

} // namespace Orvak::Pelto
