#pragma once

#include "Base/Dynamic.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvak::Pelto {

/// A value of a record is not of the kind that its reader needs.
class FormatException final : public std::runtime_error {
public:
    explicit FormatException(const std::string& message, std::string cause = {})
        : std::runtime_error(message), _cause(std::move(cause)) {}

    const std::string& Cause() const { return _cause; }

private:
    std::string _cause;
};

/// The fields of a record, whether it is local or mirrors a database node.
class IDataObject {
public:
    virtual ~IDataObject() = default;

    virtual std::vector<std::string> Keys() const = 0;

    virtual std::optional<int> OptionalInt(std::string_view key) const = 0;
    virtual std::optional<std::int64_t> OptionalLong(std::string_view key) const = 0;
    virtual std::optional<std::string> OptionalString(std::string_view key) const = 0;
    virtual std::optional<bool> OptionalBool(std::string_view key) const = 0;
    virtual std::optional<float> OptionalFloat(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetLong(std::string_view key, std::int64_t value) = 0;
    virtual void SetString(std::string_view key, std::optional<std::string> value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;

    /// The child record for writing, which is created if it is missing.
    virtual std::shared_ptr<IDataObject> Child(std::string_view key) = 0;
    virtual bool Remove(std::string_view key) = 0;
};

/// Tolerant, typed access to a record from a database, a reply or a resource.
///
/// It is a handle: copies and children share the map, so a write through one shows in all. The `Optional` readers give
/// nothing for a missing key, convert between booleans, numbers and numeric text, read null as zero or false, and throw
/// `FormatException` otherwise. The `OrReport` readers never throw: they report the problem and give the fallback.
class DataObject : public IDataObject {
public:
    DataObject() = default;
    explicit DataObject(const DynamicMap& map) : _map(map) {}
    /// Null gives an empty record, and a list a record keyed "0", "1" and so on.
    explicit DataObject(const Dynamic& value);

    /// `value` must be a list of records.
    static std::vector<DataObject> CreateFromList(const Dynamic& value);

    const DynamicMap& RawDictionary() const { return _map; }
    std::vector<std::string> Keys() const final;

    std::optional<int> OptionalInt(std::string_view key) const final;
    std::optional<std::int64_t> OptionalLong(std::string_view key) const final;
    std::optional<bool> OptionalBool(std::string_view key) const final;
    std::optional<bool> OptionalBoolean(std::string_view key) const { return OptionalBool(key); }
    std::optional<double> OptionalDouble(std::string_view key) const;
    std::optional<float> OptionalFloat(std::string_view key) const final;
    /// Nothing is converted to text, and null counts as missing.
    std::optional<std::string> OptionalString(std::string_view key) const final;
    std::optional<std::vector<DataObject>> OptionalList(std::string_view key) const;
    std::optional<DataObject> OptionalChild(std::string_view key) const;

    /// For a missing key, an empty record that is not attached to this one.
    DataObject ChildOrEmpty(std::string_view key) const;
    DataObject ChildOrCreateEmpty(std::string_view key);
    std::shared_ptr<IDataObject> Child(std::string_view key) final;

    std::string StringOrReport(std::string_view key, std::string_view fallback) const;
    std::int64_t LongOrReport(std::string_view key, std::int64_t fallback) const;
    int IntOrReport(std::string_view key, int fallback) const;

    void SetInt(std::string_view key, int value) final;
    void SetOptionalInt(std::string_view key, std::optional<int> value);
    void SetLong(std::string_view key, std::int64_t value) final;
    void SetString(std::string_view key, std::optional<std::string> value) final;
    void SetBool(std::string_view key, bool value) final;
    void SetDouble(std::string_view key, double value);
    void SetFloat(std::string_view key, float value) final;
    bool Remove(std::string_view key) final;

private:
    DynamicMap _map;
};

/// A record of the document database, which also knows timestamps.
class DocumentDataObject final : public DataObject {
public:
    using DataObject::DataObject;

    std::optional<DateTime> OptionalTimestamp(std::string_view key) const;
    DateTime TimestampOrReport(std::string_view key, DateTime fallback) const;
};

} // namespace Orvak::Pelto
