#pragma once

#include "Base/Dynamic.h"

#include <map>

namespace Orvak::Pelto {

/// The index of the files that are cached from the cloud's storage.
class StorageCache final {
public:
    struct Data {
        std::string md5Hash;
        DateTime updatedTime;
        DateTime lastAccessedTime;
        DateTime savedTime;
    };

    static constexpr std::size_t MaxSize = 100;

    /// Throws `DynamicError` if `json` is not an index.
    static StorageCache FromJson(const Dynamic& json);
    Dynamic ToJson() const;

    bool IsDirty() const { return _dirty; }
    void MarkClean() { _dirty = false; }

    bool ContainsData(const std::string& key) const { return _cachedData.contains(key); }
    bool HasValidData(const std::string& key, const std::string& md5) const;
    void AccessData(const std::string& key);
    void AddOrUpdateData(const std::string& key, DateTime updatedTime, const std::string& md5);
    void DeleteData(const std::string& key);

    /// The keys beyond the `MaxSize` that were used last.
    std::vector<std::string> DataToPurge() const;
    std::vector<std::string> AllFilenames() const;

private:
    int _version = 0;
    std::map<std::string, Data> _cachedData;
    bool _dirty = false;
};

} // namespace Orvak::Pelto
