#include "Pelto/Storage/StorageCache.h"

#include "Pelto/Core/TimeUtility.h"

#include <algorithm>

namespace Orvak::Pelto {

namespace {

DateTime ReadTime(const Dynamic& value) {
    if (value.IsNull()) return MinDateTime;
    if (const auto time = ParseIso(value.ToString())) return *time;
    throw DynamicError("Not a date: " + value.ToString());
}

} // namespace

StorageCache StorageCache::FromJson(const Dynamic& json) {
    StorageCache cache;
    cache._version = json.AsMap()["version"].IntOr();
    if (json["cachedData"].IsNull()) return cache;
    for (const auto& [key, entry] : json["cachedData"].AsMap()) {
        cache._cachedData[key] = {entry.AsMap()["md5Hash"].StringOr(), ReadTime(entry["updatedTime"]),
            ReadTime(entry["lastAccessedTime"]), ReadTime(entry["savedTime"])};
    }
    return cache;
}

Dynamic StorageCache::ToJson() const {
    DynamicMap entries;
    for (const auto& [key, data] : _cachedData) {
        const DynamicMap entry{
            {"md5Hash", data.md5Hash},
            {"updatedTime", data.updatedTime},
            {"lastAccessedTime", data.lastAccessedTime},
            {"savedTime", data.savedTime},
        };
        entries.Set(key, entry);
    }
    return DynamicMap{{"version", _version}, {"cachedData", entries}};
}

bool StorageCache::HasValidData(const std::string& key, const std::string& md5) const {
    return ContainsData(key) && _cachedData.at(key).md5Hash == md5;
}

void StorageCache::AccessData(const std::string& key) {
    if (!ContainsData(key)) return;
    _cachedData[key].lastAccessedTime = TimeUtility::TimeNow();
    _dirty = true;
}

void StorageCache::AddOrUpdateData(const std::string& key, DateTime updatedTime, const std::string& md5) {
    _cachedData[key] = {md5, updatedTime, updatedTime, TimeUtility::TimeNow()};
    _dirty = true;
}

void StorageCache::DeleteData(const std::string& key) {
    if (_cachedData.erase(key) > 0) _dirty = true;
}

std::vector<std::string> StorageCache::DataToPurge() const {
    if (_cachedData.size() <= MaxSize) return {};
    std::vector<std::string> keys = AllFilenames();
    std::ranges::sort(
        keys, std::greater(), [this](const std::string& key) { return _cachedData.at(key).lastAccessedTime; });
    return {keys.begin() + MaxSize, keys.end()};
}

std::vector<std::string> StorageCache::AllFilenames() const {
    std::vector<std::string> keys;
    keys.reserve(_cachedData.size());
    for (const auto& entry : _cachedData) keys.push_back(entry.first);
    return keys;
}

} // namespace Orvak::Pelto
