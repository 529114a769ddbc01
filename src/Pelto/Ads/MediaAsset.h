#pragma once

#include "Base/Dynamic.h"
#include "Base/Task.h"
#include "Engine/Graphics/Sprite.h"

#include <filesystem>

namespace Orvak::Pelto {

/// One image placement, as the boot-up reply describes it.
struct Placement {
    /// Throws `DynamicError` unless `record` is an object.
    static Placement Read(const Dynamic& record);
    /// The address for that language, else the English one, else "".
    static std::string LocalizedUrl(const DynamicMap& imageUrls, const std::string& deviceLanguageCode);

    /// Its name in the cache. It is made of what the server sent, so check it before it becomes part of a path.
    std::string Filename(const std::string& key, const std::string& deviceLanguageCode) const;
    std::string ImageUrl(const std::string& deviceLanguageCode) const;

    std::string type;
    std::string filetype;
    std::string imageUrl;
    bool isLocalized = false;
    DynamicMap localizedImageUrls;
};

/// The cached image of one placement.
class MediaAsset final {
public:
    MediaAsset(const std::string& key, const Placement& placement, const std::string& deviceLanguageCode);

    const std::string& Name() const { return _name; }
    const std::string& PlacementType() const { return _placementType; }
    const std::string& Filename() const { return _filename; }
    /// Null until it is loaded.
    Engine::Sprite Sprite() const;

    std::filesystem::path FilePath(const std::filesystem::path& cache) const { return cache / _filename; }
    bool FileExists(const std::filesystem::path& cache) const;

    /// Shares a load that is running or has succeeded, and starts anew after a failure.
    Task<> GetOrStartLoadTask(const std::filesystem::path& cache);

private:
    static Task<Engine::Sprite> StartLoadTask(std::filesystem::path file);

    std::string _name;
    std::string _placementType;
    std::string _filename;
    std::optional<Task<Engine::Sprite>> _loadTask;
};

} // namespace Orvak::Pelto
