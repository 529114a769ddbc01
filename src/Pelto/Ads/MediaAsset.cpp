/*
 * Turns a placement record into a cache file name and an image address, and loads the cached file
 * into a sprite. The language code affects both name and address, so callers must pass the same
 * one to each. An asset holds one load task, which `Sprite` only looks at and `GetOrStartLoadTask`
 * creates or replaces.
 */
#include "Pelto/Ads/MediaAsset.h"

#include "Pelto/Core/FileUtility.h"
#include "Pelto/Localization/LanguageCodes.h"

namespace Orvak::Pelto {

Placement Placement::Read(const Dynamic& record) {
    const DynamicMap& fields = record.AsMap();
    return {
        .type = fields["type"].StringOr(),
        .filetype = fields["filetype"].StringOr(),
        .imageUrl = fields["imageUrl"].StringOr(),
        .isLocalized = fields["isLocalized"].BoolOr(),
        .localizedImageUrls = fields["localizedImageUrls"].Entries(),
    };
}

std::string Placement::LocalizedUrl(const DynamicMap& imageUrls, const std::string& deviceLanguageCode) {
    return imageUrls[deviceLanguageCode].StringOr(imageUrls[LanguageCodes::English].StringOr());
}

std::string Placement::Filename(const std::string& key, const std::string& deviceLanguageCode) const {
    // For key "promo", type "png" and language "fr" this gives "frpromo.png" if localized, else
    // "promo.png". The prefix keeps the languages apart in the cache.
    return (isLocalized ? deviceLanguageCode : "") + key + "." + filetype;
}

std::string Placement::ImageUrl(const std::string& deviceLanguageCode) const {
    return isLocalized ? LocalizedUrl(localizedImageUrls, deviceLanguageCode) : imageUrl;
}

MediaAsset::MediaAsset(const std::string& key, const Placement& placement, const std::string& deviceLanguageCode)
    : _name(key), _placementType(placement.type), _filename(placement.Filename(key, deviceLanguageCode)) {}

Engine::Sprite MediaAsset::Sprite() const {
    return _loadTask && _loadTask->IsSucceeded() ? _loadTask->Result() : Engine::Sprite();
}

bool MediaAsset::FileExists(const std::filesystem::path& cache) const {
    return FileUtility::FileExists(FilePath(cache));
}

Task<> MediaAsset::GetOrStartLoadTask(const std::filesystem::path& cache) {
    // A failed task is replaced, so a file that arrives later can still be loaded.
    if (!_loadTask || _loadTask->IsFailed()) _loadTask = StartLoadTask(FilePath(cache));
    return *_loadTask;
}

// Takes the path by value, since the coroutine can outlive the caller's temporary.
Task<Engine::Sprite> MediaAsset::StartLoadTask(std::filesystem::path file) {
    const auto bytes = co_await FileUtility::ReadBytesFromFile(file);
    const Engine::Sprite sprite = Engine::Sprite::Decode(bytes.value_or(""), file.stem());
    // A null sprite becomes a failure here; otherwise the task would count as succeeded and never
    // be retried.
    if (!sprite) throw std::runtime_error("Could not read the picture " + file.filename().string());
    co_return sprite;
}

} // namespace Orvak::Pelto
