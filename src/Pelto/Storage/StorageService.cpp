/*
 * Keeps copies of the sponsors' banners on the device in step with the cloud, through an index
 * that is saved as JSON. A refresh reads the description into pairs of key and address, downloads
 * those the index lacks, compares the rest by hash, purges what exceeds the limit and saves the
 * index once at the end. The helpers each handle one file and turn an exception into false, so one
 * bad banner does not stop the others. Setup replaces the whole index, so it has to finish before
 * a refresh or a read.
 */
#include "Pelto/Storage/StorageService.h"

#include "Base/Json.h"
#include "Base/Runtime.h"
#include "Pelto/Core/FileUtility.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/PeltoCore.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/FileStorage.h"
#include "Platform/Services.h"

#include <algorithm>

namespace Orvak::Pelto {

RemoteLoadingData RemoteLoadingData::Read(const Dynamic& json) {
    RemoteLoadingData data{.viewDuration = json.AsMap()["viewDuration"].IntOr()};
    for (const Dynamic& sponsor : json["sponsors"].Items()) {
        // The reference stays valid because nothing more is appended to `data.sponsors` until the
        // next round of the loop.
        SponsorLoadingData& read =
            data.sponsors.emplace_back(SponsorLoadingData{.name = sponsor.At("name").AsString()});
        for (const Dynamic& banner : sponsor["loadingBanners"].Items())
            read.loadingBanners.push_back({banner.At("type").AsString(), banner.At("imageUrl").AsString()});
    }
    return data;
}

// The path is taken by value because the coroutine can outlive the temporary that a caller passes,
// such as the result of CachePath().
Task<StorageCache> StorageHelper::LoadStorageCache(std::filesystem::path path) {
    const auto text = co_await FileUtility::ReadTextFromFile(std::move(path));
    co_return text ? StorageCache::FromJson(Json::Parse(*text)) : StorageCache();
}

// Not a coroutine: the index is turned into text before the task is returned, so the text holds
// its state at the moment of the call.
Task<> StorageHelper::SaveStorageCache(const std::filesystem::path& path, const StorageCache& cache) {
    return FileUtility::WriteTextToFile(path, Json::WriteIndented(cache.ToJson()));
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the storage service lasts the whole run.
Task<bool> StorageHelper::TryDownloadData(Platform::IFileStorage& storage, RemoteFilePair pair) {
    const auto& [key, imageUrl] = pair;
    try {
        std::string bytes = co_await storage.Download(imageUrl, MaxDownloadSize);
        // LocalPath throws for a key that is not a plain name; inside this `try` that too becomes
        // false. The index is left alone here, as AddOrCleanData adds the entry afterwards.
        co_await FileUtility::WriteBytesToFile(StorageService::LocalPath(key), std::move(bytes));
        co_return true;
    } catch (const std::exception& error) {
        OLog::Error(std::string("Exception downloading file: ") + error.what());
        co_return false;
    }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the storage service lasts the whole run.
Task<bool> StorageHelper::AddOrCleanData(Platform::IFileStorage& storage, StorageCache& cache, RemoteFilePair pair) {
    const auto& [key, imageUrl] = pair;
    try {
        // Asked for new files as well, since the index stores the cloud's hash and not one
        // computed from the downloaded bytes. If this throws, the index is still untouched: a
        // known banner stays cached, and a new one is downloaded again at the next refresh.
        const Platform::FileMetadata metadata = co_await storage.Metadata(imageUrl);
        if (!cache.ContainsData(key)) {
            cache.AddOrUpdateData(key, metadata.updatedTime, metadata.md5Hash);
            OLog::Info(fmt::format("Adding File: {} {}", key, metadata.md5Hash));
            co_return false;
        }
        if (cache.HasValidData(key, metadata.md5Hash)) co_return false;
        OLog::Info("Deleting File: " + key);
        // The entry goes before the file, so a deletion that fails cannot leave the outdated hash
        // in the index. The new version is not fetched here; the next refresh finds the key
        // missing and downloads it.
        cache.DeleteData(key);
        co_await FileUtility::DeleteFile(StorageService::LocalPath(key));
        co_return true;
    } catch (const std::exception& error) {
        OLog::Error(std::string("Exception checking file metadata: ") + error.what());
        co_return false;
    }
}

StorageService::StorageService(PeltoCore& core)
    : _storage(Platform::Current().cloud.Storage(core.PeltoConfig().DataStorageBucket())) {}

std::filesystem::path StorageService::CachePath() {
    return Runtime::Current().DataFolder() / LoadingCacheFilename;
}

// The test covers the name with its extension, because that is what LocalPath puts on disk.
bool StorageService::IsSafeKey(const std::string& key) {
    return FileUtility::IsPlainFileName(key + ".png");
}

std::filesystem::path StorageService::LocalPath(const std::string& key) {
    if (!IsSafeKey(key)) throw std::invalid_argument("Not a plain file name: " + key);
    return Runtime::Current().DataFolder() / "remoteData" / (key + ".png");
}

Task<> StorageService::Setup() {
    _cache = co_await StorageHelper::LoadStorageCache(CachePath());
}

Task<StorageCache> StorageService::LoadRemoteStorage() {
    return StorageHelper::LoadStorageCache(CachePath());
}

// The use is noted in memory only. It reaches the disk no earlier than the next refresh or
// clearing, which call SaveIfDirty.
std::filesystem::path StorageService::LocalDataPath(const std::string& key) {
    _cache.AccessData(key);
    return LocalPath(key);
}

std::optional<std::vector<RemoteFilePair>> StorageService::CacheLoadingData(const std::string& json) {
    try {
        // Assigned only after parsing and reading have both succeeded, so a bad description leaves
        // the previous one in place.
        _loadingData = RemoteLoadingData::Read(Json::Parse(json));
    } catch (const std::exception& error) {
        OLog::Error(std::string("Failed to deserialize loading data: ") + error.what());
        return std::nullopt;
    }
    std::vector<RemoteFilePair> pairs;
    for (const SponsorLoadingData& sponsor : _loadingData->sponsors) {
        for (const SponsorBannerData& banner : sponsor.loadingBanners) {
            OLog::Info("RemoteFetchSynced Adding: " + banner.type + " => " + banner.imageUrl);
            pairs.emplace_back(banner.type, banner.imageUrl);
        }
    }
    return pairs;
}

Task<std::vector<RemoteFilePair>> StorageService::RefreshForSponsor(std::string json) {
    const auto pairs = CacheLoadingData(json);
    // Null and empty differ: an unreadable description keeps the cached files, while a readable
    // one without banners clears them.
    if (!pairs) co_return std::vector<RemoteFilePair>();
    if (pairs->empty()) {
        co_await ClearAllRemoteCache();
        co_return std::vector<RemoteFilePair>();
    }
    co_return co_await RefreshRemoteCache(*pairs);
}

Task<std::vector<RemoteFilePair>> StorageService::RefreshRemoteCache(std::vector<RemoteFilePair> pairs) {
    // Done first, so that LocalPath does not throw for one of these keys further down.
    std::erase_if(pairs, [](const RemoteFilePair& pair) {
        if (IsSafeKey(pair.first)) return false;
        OLog::Warning("Skipping a banner whose key is not a plain name: " + pair.first);
        return true;
    });

    std::vector<RemoteFilePair> missing;
    std::vector<Task<bool>> downloads;
    for (const RemoteFilePair& pair : pairs) {
        if (_cache.ContainsData(pair.first)) continue;
        // Both lists grow together, so that `downloaded[i]` below tells about `missing[i]`.
        missing.push_back(pair);
        downloads.push_back(StorageHelper::TryDownloadData(_storage, pair));
    }
    const std::vector<bool> downloaded = co_await WhenAll(std::move(downloads));

    // What was downloaded is added; what was there already is checked against the cloud.
    std::vector<RemoteFilePair> checked;
    for (const RemoteFilePair& pair : pairs) {
        // With A, B and C wanted, B in the index and C failing to download, `missing` is {A, C}
        // and `downloaded` is {true, false}, which leaves A and B to check.
        const auto at = std::ranges::find(missing, pair);
        if (at == missing.end() || downloaded[at - missing.begin()]) checked.push_back(pair);
    }
    std::vector<Task<bool>> checks;
    checks.reserve(checked.size());
    for (const RemoteFilePair& pair : checked) checks.push_back(StorageHelper::AddOrCleanData(_storage, _cache, pair));
    const std::vector<bool> forgotten = co_await WhenAll(std::move(checks));

    std::vector<RemoteFilePair> deleted;
    for (std::size_t index = 0; index < checked.size(); ++index) {
        if (forgotten[index]) deleted.push_back(checked[index]);
    }
    // Purging comes after the checks so that the new entries count towards the limit. The keys are
    // a copy, so deleting entries inside the loop is fine. Purged files are not part of the
    // result.
    for (const std::string& key : _cache.DataToPurge()) {
        _cache.DeleteData(key);
        co_await FileUtility::DeleteFile(LocalPath(key));
    }
    co_await SaveIfDirty();
    co_return deleted;
}

Task<Engine::Sprite> StorageService::RetrieveSpriteData(std::string key) {
    // Tested before LocalDataPath, which would note a use and then throw for such a key.
    if (!IsSafeKey(key)) co_return Engine::Sprite();
    const auto bytes = co_await FileUtility::ReadBytesFromFile(LocalDataPath(key));
    co_return bytes ? Engine::Sprite::Decode(*bytes, key) : Engine::Sprite();
}

Task<> StorageService::ClearAllRemoteCache() {
    for (const std::string& key : _cache.AllFilenames()) {
        _cache.DeleteData(key);
        // An entry whose key is not a plain name has no file that LocalPath could give, so only
        // the entry is dropped.
        if (IsSafeKey(key)) co_await FileUtility::DeleteFile(LocalPath(key));
    }
    co_await SaveIfDirty();
}

Task<> StorageService::SaveIfDirty() {
    if (!_cache.IsDirty()) co_return;
    co_await StorageHelper::SaveStorageCache(CachePath(), _cache);
    // Reached only if the write succeeded; after a failure the index stays dirty and the next call
    // tries again.
    _cache.MarkClean();
}

} // namespace Orvak::Pelto
