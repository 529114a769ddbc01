#pragma once

#include "Pelto/Ads/MediaAsset.h"

namespace Orvak::Pelto {

/// Keeps the images of the maker's own placements in a cache on the device, and hands them out.
class MediaNetworkControl final {
public:
    struct PlacementType {
        static constexpr const char* Billboard = "billboard";
        static constexpr const char* PeltoBanner = "peltobanner";
    };

    /// The cache's directory.
    static std::filesystem::path CacheFilename();

    /// Takes the boot-up reply's map of placements, or null, and throws `DynamicError` for anything else. The task
    /// downloads what is missing and deletes what is stale; it never fails and need not be awaited.
    Task<> Load(const Dynamic& placements);

    // Both yield the asset with its image loaded, or null.
    Task<std::shared_ptr<MediaAsset>> GetMediaAsset(const std::string& placementId) const;
    Task<std::shared_ptr<MediaAsset>> GetRandomMediaAsset(const std::string& placementType) const;

private:
    using Placements = std::vector<std::pair<std::string, Placement>>;

    Task<> Refresh(Placements placements, std::string language);
    static Task<> DownloadMedia(const std::string& key, const Placement& placement, const std::string& language);
    static Task<> CleanCache(const Placements& placements, const std::string& language);

    std::vector<std::shared_ptr<MediaAsset>> _mediaAssets;
};

} // namespace Orvak::Pelto
