/*
 * Brings the image cache in line with the placements it is given, then serves assets from it.
 * `Load` filters the records, and `Refresh` downloads, rebuilds the asset list and cleans the
 * directory, in that order. The getters search that list and load the image on demand through the
 * task that the asset shares among its callers.
 */
#include "Pelto/Ads/MediaNetworkControl.h"

#include "Base/Random.h"
#include "Base/Runtime.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/FileUtility.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Service/WebUtility.h"

#include <algorithm>
#include <set>

namespace Orvak::Pelto {

namespace {

using AssetTask = Task<std::shared_ptr<MediaAsset>>;

// The asset comes by value, so it stays alive during the wait even if `Refresh` clears the list. A
// failed load is logged and yields null.
AssetTask WithImage(std::shared_ptr<MediaAsset> asset) {
    try {
        co_await asset->GetOrStartLoadTask(MediaNetworkControl::CacheFilename());
        co_return asset;
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
        co_return nullptr;
    }
}

} // namespace

std::filesystem::path MediaNetworkControl::CacheFilename() {
    return Runtime::Current().DataFolder() / "orvakPlacements/cache/";
}

Task<> MediaNetworkControl::Load(const Dynamic& placements) {
    // Null leaves assets and cache as they are, whereas an empty map goes on to `Refresh` and
    // empties both.
    if (placements.IsNull()) return Task<>::Completed();
    const std::string language = UtilityPlugin::DeviceLanguageCode();
    Placements usable;
    for (const auto& [key, record] : placements.AsMap()) {
        const Placement placement = Placement::Read(record);
        // The name is built from the record's key and file type, so it is checked before any path
        // is made from it. One bad record is skipped and the others go on.
        if (FileUtility::IsPlainFileName(placement.Filename(key, language))) {
            usable.emplace_back(key, placement);
        } else {
            OLog::Warning("Skipping a placement whose file name is not a plain name: " + key);
        }
    }
    return Refresh(std::move(usable), language);
}

AssetTask MediaNetworkControl::GetMediaAsset(const std::string& placementId) const {
    // The projection goes through `std::invoke`, which looks through the shared pointer to call
    // `Name`.
    const auto found = std::ranges::find(_mediaAssets, placementId, &MediaAsset::Name);
    if (found != _mediaAssets.end()) return WithImage(*found);
    PeltoAnalytics::ReportUnexpectedState("Media asset not found: " + placementId);
    return AssetTask::Completed(nullptr);
}

AssetTask MediaNetworkControl::GetRandomMediaAsset(const std::string& placementType) const {
    // Filters a copy, as the member list must keep the other types. Having no match isn't reported
    // here, and the test for empty comes before the pick.
    auto candidates = _mediaAssets;
    std::erase_if(candidates, [&](const auto& asset) { return asset->PlacementType() != placementType; });
    return candidates.empty() ? AssetTask::Completed(nullptr) : WithImage(Random::Shared().Pick(candidates));
}

// Takes its arguments by value because the coroutine goes on after `Load` has returned.
Task<> MediaNetworkControl::Refresh(Placements placements, std::string language) {
    try {
        std::vector<Task<>> downloads;
        for (const auto& [key, placement] : placements) downloads.push_back(DownloadMedia(key, placement, language));
        co_await WhenAll(std::move(downloads));

        // The old list serves until the downloads are done, and an exception before this line
        // leaves it in place. There is no suspension between clearing and refilling.
        _mediaAssets.clear();
        for (const auto& [key, placement] : placements) {
            auto asset = std::make_shared<MediaAsset>(key, placement, language);
            // A placement without a file, for instance one that had no address to download, is
            // left out of the list.
            if (asset->FileExists(CacheFilename())) _mediaAssets.push_back(std::move(asset));
        }
        co_await CleanCache(placements, language);
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
    }
}

Task<> MediaNetworkControl::DownloadMedia(
    const std::string& key, const Placement& placement, const std::string& language) {
    const std::string filename = placement.Filename(key, language);
    const std::string url = placement.ImageUrl(language);
    // A file already in the cache under this name is not downloaded again.
    if (url.empty() || FileUtility::FileExists(CacheFilename() / filename)) return Task<>::Completed();
    return WebUtility::DownloadFile(url, CacheFilename(), filename);
}

Task<> MediaNetworkControl::CleanCache(const Placements& placements, const std::string& language) {
    std::set<std::string> needed;
    // Names are built with the current language, so after a change from "de" to "fr" the file
    // "depromo.png" is no longer needed and goes.
    for (const auto& [key, placement] : placements) needed.insert(placement.Filename(key, language));
    std::vector<Task<>> deletions;
    for (const std::filesystem::path& file : FileUtility::DirectoryFileList(CacheFilename())) {
        if (!needed.contains(file.filename())) deletions.push_back(FileUtility::DeleteFile(file));
    }
    return WhenAll(std::move(deletions));
}

} // namespace Orvak::Pelto
