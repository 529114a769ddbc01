#pragma once

#include "Base/Task.h"
#include "Pelto/Storage/StorageCache.h"

#include <filesystem>

namespace Orvak::Pelto {

namespace StorageHelper {

/// An empty index if there is no file. A file that cannot be read or parsed fails the task.
Task<StorageCache> LoadStorageCache(std::filesystem::path path);
Task<> SaveStorageCache(const std::filesystem::path& path, const StorageCache& cache);

} // namespace StorageHelper

/// Holds the index of the banners that are cached on the device.
class StorageService final {
public:
    static constexpr const char* LoadingCacheFilename = "remoteStorage/remoteStorageCache.json";

    static std::filesystem::path CachePath();
    /// Throws `std::invalid_argument` for a key that would lead out of the cache.
    static std::filesystem::path LocalPath(const std::string& key);

    /// Loads the index.
    Task<> Setup();
    const StorageCache& Cache() const { return _cache; }

private:
    StorageCache _cache;
};

} // namespace Orvak::Pelto
