#pragma once

#include "Pelto/Core/DataObject.h"
#include "Platform/Cloud/Database.h"

#include <map>

namespace Orvak::Pelto::Account {

/// A mirror of a database node: every write changes the local record and is sent at once, without being awaited.
///
/// Keys have 1 to 128 English letters and digits and must not read as a 32-bit integer, which the database would take
/// for an index. Any other key throws `std::invalid_argument` before anything changes.
class CloudObject final : public IDataObject, public std::enable_shared_from_this<CloudObject> {
public:
    /// Shares `map`. Without a reference the writes stay local.
    static std::shared_ptr<CloudObject> Create(
        const DynamicMap& map, std::optional<Platform::DatabaseReference> reference);

    std::vector<std::string> Keys() const override { return _map.Keys(); }

    std::optional<int> OptionalInt(std::string_view key) const override;
    std::optional<std::int64_t> OptionalLong(std::string_view key) const override;
    std::optional<std::string> OptionalString(std::string_view key) const override;
    std::optional<bool> OptionalBool(std::string_view key) const override;
    std::optional<float> OptionalFloat(std::string_view key) const override;

    void SetInt(std::string_view key, int value) override { Write(key, value); }
    void SetLong(std::string_view key, std::int64_t value) override { Write(key, value); }
    void SetString(std::string_view key, std::optional<std::string> value) override { Write(key, value); }
    void SetBool(std::string_view key, bool value) override { Write(key, value); }
    void SetFloat(std::string_view key, float value) override { Write(key, value); }

    /// A new child enters this record with its first value, and leaves it with its last, as in the database.
    std::shared_ptr<IDataObject> Child(std::string_view key) override;
    /// Removes the key from the database also when it is missing here.
    bool Remove(std::string_view key) override;

private:
    CloudObject(const DynamicMap& map, std::optional<Platform::DatabaseReference> reference)
        : _map(map), _reference(std::move(reference)) {}

    /// Checks the key, and gives the record to read it from.
    [[nodiscard]] DataObject RecordFor(std::string_view key) const;
    std::shared_ptr<CloudObject> AddChild(std::string_view key, const DynamicMap& map);
    void Write(std::string_view key, Dynamic value);
    void WriteLocally(std::string_view key, Dynamic value);
    bool RemoveLocally(std::string_view key);

    std::string _key;
    std::weak_ptr<CloudObject> _parent;
    DynamicMap _map;
    std::map<std::string, std::shared_ptr<CloudObject>, std::less<>> _children;
    std::optional<Platform::DatabaseReference> _reference;
};

} // namespace Orvak::Pelto::Account
