#include "Pelto/Storage/StorageService.h"

#include "Base/Json.h"
#include "Base/Runtime.h"
#include "Pelto/Core/FileUtility.h"

namespace Orvak::Pelto {

Task<StorageCache> StorageHelper::LoadStorageCache(std::filesystem::path path) {
    const auto text = co_await FileUtility::ReadTextFromFile(std::move(path));
    co_return text ? StorageCache::FromJson(Json::Parse(*text)) : StorageCache();
}

Task<> StorageHelper::SaveStorageCache(const std::filesystem::path& path, const StorageCache& cache) {
    return FileUtility::WriteTextToFile(path, Json::WriteIndented(cache.ToJson()));
}

std::filesystem::path StorageService::CachePath() {
    return Runtime::Current().DataFolder() / LoadingCacheFilename;
}

std::filesystem::path StorageService::LocalPath(const std::string& key) {
    const std::string filename = key + ".png";
    if (!FileUtility::IsPlainFileName(filename)) throw std::invalid_argument("Not a plain file name: " + key);
    return Runtime::Current().DataFolder() / "remoteData" / filename;
}

Task<> StorageService::Setup() {
    _cache = co_await StorageHelper::LoadStorageCache(CachePath());
}

} // namespace Orvak::Pelto
