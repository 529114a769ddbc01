/*
 * Keeps a tree of records in step with a database node. Reads are answered from the local map
 * alone. A write goes into the local map and then to the exact node of its key, while parents are
 * updated only locally, since the database creates and drops them by itself. Children are made on
 * demand and stay known to their parent even when their record is empty.
 */
#include "Pelto/Account/CloudObject.h"

#include "Base/Text.h"

#include <algorithm>

namespace Orvak::Pelto::Account {
namespace {

constexpr std::size_t MaxKeyLength = 128;

// Plain ranges instead of std::isalnum, so the locale has no say. The bytes of an accented letter
// in UTF-8 all fall outside them.
bool IsEnglishLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "12" is refused, "a12" is accepted. The order of the tests decides only which message a key with
// several faults gets.
void CheckKey(std::string_view key) {
    if (Text::ParseInt(key)) throw std::invalid_argument("Key cannot be convertible to int");
    if (key.empty()) throw std::invalid_argument("Key cannot be empty");
    if (Text::Utf16Length(key) > MaxKeyLength) throw std::invalid_argument("Key cannot be longer than 128");
    if (!std::ranges::all_of(key, IsEnglishLetterOrDigit)) {
        throw std::invalid_argument("Key can contain only english letters and digits");
    }
}

} // namespace

std::shared_ptr<CloudObject> CloudObject::Create(
    const DynamicMap& map, std::optional<Platform::DatabaseReference> reference) {
    // The constructor is private, which rules out std::make_shared. The children are added
    // afterwards because AddChild calls weak_from_this, which needs an owning pointer to exist.
    std::shared_ptr<CloudObject> object(new CloudObject(map, std::move(reference)));
    for (const auto& [key, value] : map) {
        if (value.IsMap()) object->AddChild(key, value.AsMap());
    }
    return object;
}

std::optional<int> CloudObject::OptionalInt(std::string_view key) const {
    return RecordFor(key).OptionalInt(key);
}

std::optional<std::int64_t> CloudObject::OptionalLong(std::string_view key) const {
    return RecordFor(key).OptionalLong(key);
}

std::optional<std::string> CloudObject::OptionalString(std::string_view key) const {
    return RecordFor(key).OptionalString(key);
}

std::optional<bool> CloudObject::OptionalBool(std::string_view key) const {
    return RecordFor(key).OptionalBool(key);
}

std::optional<float> CloudObject::OptionalFloat(std::string_view key) const {
    return RecordFor(key).OptionalFloat(key);
}

std::shared_ptr<IDataObject> CloudObject::Child(std::string_view key) {
    CheckKey(key);
    const auto existing = _children.find(key);
    // A key that holds a plain value also gets an empty child, whose first write replaces that
    // value in this record.
    return existing != _children.end() ? existing->second : AddChild(key, {});
}

bool CloudObject::Remove(std::string_view key) {
    const bool removed = RemoveLocally(key);
    if (_reference) _reference->Child(key).Remove();
    return removed;
}

DataObject CloudObject::RecordFor(std::string_view key) const {
    CheckKey(key);
    return DataObject(_map);
}

std::shared_ptr<CloudObject> CloudObject::AddChild(std::string_view key, const DynamicMap& map) {
    auto child = Create(map, _reference ? std::optional(_reference->Child(key)) : std::nullopt);
    child->_key = key;
    // Weak, because the parent owns the child. A child that outlives its parent still writes to
    // its own record and node.
    child->_parent = weak_from_this();
    _children.emplace(key, child);
    return child;
}

void CloudObject::Write(std::string_view key, Dynamic value) {
    CheckKey(key);
    WriteLocally(key, value);
    if (_reference) _reference->Child(key).Set(std::move(value));
}

void CloudObject::WriteLocally(std::string_view key, Dynamic value) {
    // Read before the write, which ends the emptiness. Only the first value has to enter the
    // parent, since the two share the map from then on. With a new child `b` and a new child `c`
    // in it, the first value in `c` puts `c` into `b`, and that puts `b` into the root.
    const bool wasEmpty = _map.IsEmpty();
    _map.Set(key, std::move(value));
    if (const auto parent = _parent.lock(); parent && wasEmpty) parent->WriteLocally(_key, _map);
}

bool CloudObject::RemoveLocally(std::string_view key) {
    const bool removed = _map.Remove(key);
    if (const auto child = _children.find(key); child != _children.end()) {
        // Empties the child's record too, so that a pointer still held elsewhere reads nothing,
        // and its next write enters the parent anew. The last removal calls back into this object,
        // where the key is already gone, so it stops there.
        for (const std::string& childKey : child->second->Keys()) child->second->RemoveLocally(childKey);
    }
    // A record that loses its last value leaves its parent, and so on upwards. Without `removed`,
    // a missing key in an empty record would climb too.
    if (const auto parent = _parent.lock(); parent && removed && _map.IsEmpty()) parent->RemoveLocally(_key);
    return removed;
}

} // namespace Orvak::Pelto::Account
