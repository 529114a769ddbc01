#include "Base/Dynamic.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <utility>

namespace Orvak {

struct DynamicMap::Data {
    /// Most maps are small records, for which a scan is quicker than keeping an index.
    static constexpr std::size_t LargestWithoutIndex = 16;

    std::vector<Entry> entries;
    std::map<std::string, std::size_t, std::less<>> index;

    Entry* Find(std::string_view key) {
        if (index.empty()) {
            const auto found = std::ranges::find(entries, key, &Entry::first);
            return found == entries.end() ? nullptr : &*found;
        }
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second];
    }

    void Append(std::string key, Dynamic value) {
        entries.emplace_back(std::move(key), std::move(value));
        if (index.empty() && entries.size() <= LargestWithoutIndex) return;
        for (std::size_t at = index.size(); at < entries.size(); ++at) index.emplace(entries[at].first, at);
    }

    void Erase(std::size_t at) {
        index.erase(entries[at].first);
        for (auto& [key, position] : index) position -= position > at ? 1 : 0;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    }
};

DynamicMap::DynamicMap() : _data(std::make_shared<Data>()) {}

DynamicMap::DynamicMap(std::initializer_list<Entry> entries) : DynamicMap() {
    for (const auto& [key, value] : entries) Set(key, value);
}

const Dynamic& DynamicMap::operator[](std::string_view key) const {
    static const Dynamic null;
    const Dynamic* value = Find(key);
    return value ? *value : null;
}

const Dynamic& DynamicMap::At(std::string_view key) const {
    if (const Dynamic* value = Find(key)) return *value;
    throw DynamicError(fmt::format("The member \"{}\" is missing.", key));
}

const Dynamic* DynamicMap::Find(std::string_view key) const {
    const Entry* entry = _data->Find(key);
    return entry ? &entry->second : nullptr;
}

Dynamic* DynamicMap::Find(std::string_view key) {
    Entry* entry = _data->Find(key);
    return entry ? &entry->second : nullptr;
}

DynamicMap& DynamicMap::Set(std::string_view key, Dynamic value) {
    if (Dynamic* existing = Find(key)) {
        *existing = std::move(value);
    } else {
        _data->Append(std::string(key), std::move(value));
    }
    return *this;
}

DynamicMap& DynamicMap::Merge(const DynamicMap& other) {
    // Holding a handle, because `other` may be one of the values that are about to be replaced or moved.
    for (const auto& [key, value] : DynamicMap(other)) Set(key, value);
    return *this;
}

bool DynamicMap::Remove(std::string_view key) {
    const Entry* entry = _data->Find(key);
    if (entry) _data->Erase(static_cast<std::size_t>(entry - begin()));
    return entry != nullptr;
}

void DynamicMap::Clear() {
    *_data = {};
}

std::size_t DynamicMap::Size() const {
    return _data->entries.size();
}

std::vector<std::string> DynamicMap::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : *this) keys.push_back(key);
    return keys;
}

const DynamicMap::Entry* DynamicMap::begin() const {
    return _data->entries.data();
}

const DynamicMap::Entry* DynamicMap::end() const {
    return begin() + Size();
}

DynamicMap DynamicMap::Clone() const {
    DynamicMap copy;
    for (const auto& [key, value] : *this) copy._data->Append(key, value.Clone());
    return copy;
}

bool DynamicMap::operator==(const DynamicMap& other) const {
    return Size() == other.Size() && std::all_of(begin(), end(), [&other](const Entry& entry) {
        const Dynamic* value = other.Find(entry.first);
        return value && *value == entry.second;
    });
}

} // namespace Orvak
