#pragma once

#include "Base/Task.h"
#include "Engine/Graphics/Sprite.h"
#include "Pelto/Storage/StorageCache.h"

#include <filesystem>

namespace Orvak::Platform {
class IFileStorage;
}

namespace Orvak::Pelto {

class PeltoCore;

/// One banner of a sponsor: `type` names it in the cache, and `imageUrl` is its file in the cloud's storage.
struct SponsorBannerData {
    std::string type;
    std::string imageUrl;
};

struct SponsorLoadingData {
    std::string name;
    std::vector<SponsorBannerData> loadingBanners;
};

/// What the sponsors of the loading screen show.
struct RemoteLoadingData {
    /// Throws `DynamicError` for anything but such a record.
    static RemoteLoadingData Read(const Dynamic& json);

    int viewDuration = 0;
    std::vector<SponsorLoadingData> sponsors;
};

/// A cache key and the file in the cloud's storage that it holds.
using RemoteFilePair = std::pair<std::string, std::string>;

namespace StorageHelper {

/// The largest file that is downloaded.
inline constexpr std::size_t MaxDownloadSize = 5 * 1024 * 1024;

/// An empty index if there is no file. A file that cannot be read or parsed fails the task.
Task<StorageCache> LoadStorageCache(std::filesystem::path path);
Task<> SaveStorageCache(const std::filesystem::path& path, const StorageCache& cache);
/// Writes the file of `pair` into the cache, and tells whether it could.
Task<bool> TryDownloadData(Platform::IFileStorage& storage, RemoteFilePair pair);
/// Keeps a file whose hash is the cloud's, forgets one whose hash is not, and adds one that is new. Tells whether the
/// file was forgotten.
Task<bool> AddOrCleanData(Platform::IFileStorage& storage, StorageCache& cache, RemoteFilePair pair);

} // namespace StorageHelper

/// Keeps the banners of the loading screen's sponsors on the device, with an index of what it holds. Keys come from
/// outside, so one that is not a plain file name is never downloaded and never read.
class StorageService final {
public:
    static constexpr const char* LoadingCacheFilename = "remoteStorage/remoteStorageCache.json";

    /// Takes the bucket of the configuration's storage.
    explicit StorageService(PeltoCore& core);

    static std::filesystem::path CachePath();
    /// Throws `std::invalid_argument` for a key that would lead out of the cache.
    static std::filesystem::path LocalPath(const std::string& key);
    static bool IsSafeKey(const std::string& key);

    /// Loads the index.
    Task<> Setup();
    const StorageCache& Cache() const { return _cache; }
    /// Loads the index without keeping it.
    static Task<StorageCache> LoadRemoteStorage();
    /// Notes that the key was used.
    std::filesystem::path LocalDataPath(const std::string& key);

    /// Caches the sponsors' banners; a description without sponsors empties the cache. Yields the pairs forgotten.
    Task<std::vector<RemoteFilePair>> RefreshForSponsor(std::string json);
    /// The banners of a description, which is kept. Null if it cannot be read.
    std::optional<std::vector<RemoteFilePair>> CacheLoadingData(const std::string& json);
    /// Downloads what the index lacks, and forgets what the cloud has changed since. Yields the pairs forgotten.
    Task<std::vector<RemoteFilePair>> RefreshRemoteCache(std::vector<RemoteFilePair> pairs);
    /// The cached picture of the key, or a null sprite.
    Task<Engine::Sprite> RetrieveSpriteData(std::string key);
    Task<> ClearAllRemoteCache();

    const std::optional<RemoteLoadingData>& LastLoadingData() const { return _loadingData; }

private:
    Task<> SaveIfDirty();

    Platform::IFileStorage& _storage;
    StorageCache _cache;
    std::optional<RemoteLoadingData> _loadingData;
};

} // namespace Orvak::Pelto
