/*
 * Reads loosely typed record values as definite C++ types. The converters give nothing for a value
 * they cannot turn into their type; Read looks up the key and turns that nothing into a
 * FormatException, while a missing key stays an empty optional. ReadOrReport wraps such a reader,
 * sends both cases to analytics and returns the fallback. The setters bypass all this and hand
 * their value straight to the map.
 */
#include "Pelto/Core/DataObject.h"

#include "Base/Rounding.h"
#include "Base/Text.h"
#include "Pelto/Analytics/PeltoAnalytics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Orvak::Pelto {

namespace {

constexpr const char* NotARecord = "Could not convert object to rawDictionary";
constexpr const char* BadListElement = "Could not convert list element to dictionary";

std::optional<std::int64_t> ToLong(const Dynamic& value) {
    switch (value.GetKind()) {
    case Dynamic::Kind::Null: return 0;
    case Dynamic::Kind::Bool: return value.AsBool() ? 1 : 0;
    case Dynamic::Kind::Int: return value.AsInt64();
    case Dynamic::Kind::String: return Text::ParseInt64(value.AsString());
    case Dynamic::Kind::Double:
        // The upper bound is exclusive because 2^63 is one more than the largest 64-bit integer,
        // whereas -2^63 fits exactly. NaN fails the comparisons, so it counts as unconvertible and
        // never reaches RoundToInt64.
        if (value.AsDouble() >= -0x1p63 && value.AsDouble() < 0x1p63) return RoundToInt64(value.AsDouble());
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<int> ToInt(const Dynamic& value) {
    const auto wide = ToLong(value);
    // Refuses what ToLong accepts but an int cannot hold: 3000000000 gives nothing here, so Read
    // throws instead of returning a truncated number.
    if (!wide || !std::in_range<int>(*wide)) return std::nullopt;
    return static_cast<int>(*wide);
}

std::optional<double> ToDouble(const Dynamic& value) {
    if (value.IsNull() || value.IsBool()) return value.BoolOr() ? 1 : 0;
    if (value.IsNumber()) return value.AsDouble();
    // Commas are dropped as group separators, so "1,234.5" is parsed as "1234.5", and "1,5" as
    // "15". ToLong passes its text on unchanged.
    if (value.IsString()) return Text::ParseDouble(Text::Replace(value.AsString(), ",", ""));
    return std::nullopt;
}

std::optional<float> ToFloat(const Dynamic& value) {
    using Limits = std::numeric_limits<float>;
    const auto wide = ToDouble(value);
    if (!wide) return std::nullopt;
    // Casting a finite double beyond float's range is undefined behaviour, so 1e39 becomes
    // infinity and -1e39 negative infinity before the cast is reached.
    if (std::abs(*wide) > Limits::max()) return *wide > 0 ? Limits::infinity() : -Limits::infinity();
    return static_cast<float>(*wide);
}

std::optional<bool> ToBool(const Dynamic& value) {
    if (value.IsNull() || value.IsBool()) return value.BoolOr();
    // A fraction counts as true as well: 0.5 is not rounded to zero first.
    if (value.IsNumber()) return value.AsDouble() != 0;
    if (value.IsString()) return Text::ParseBool(Text::Trim(value.AsString()));
    return std::nullopt;
}

std::optional<std::string> ToText(const Dynamic& value) {
    return value.IsString() ? std::optional(value.AsString()) : std::nullopt;
}

std::optional<DataObject> ToRecord(const Dynamic& value) {
    return value.IsMap() ? std::optional(DataObject(value.AsMap())) : std::nullopt;
}

std::optional<DateTime> ToTimestamp(const Dynamic& value) {
    return value.IsTime() ? std::optional(value.AsTime()) : std::nullopt;
}

std::vector<DataObject> ToRecords(const Dynamic& value, const std::string& failure) {
    if (!value.IsList()) throw FormatException(failure);
    // The DataObject constructor would also take null or a list, so this test is what holds the
    // elements to being records. One bad element rejects the whole list.
    if (!std::ranges::all_of(value.Items(), &Dynamic::IsMap)) throw FormatException(failure, BadListElement);
    return std::vector<DataObject>(value.Items().begin(), value.Items().end());
}

// An absent key gives nothing, but a key that is present goes through convert even when it holds
// null. ToLong reads that null as 0, whereas ToRecord and ToTimestamp refuse it, so a null child
// or timestamp throws.
template <class T>
std::optional<T> Read(
    const DynamicMap& map, std::string_view key, std::optional<T> (*convert)(const Dynamic&), std::string_view type) {
    const Dynamic* value = map.Find(key);
    if (!value) return std::nullopt;
    if (auto converted = convert(*value)) return converted;
    throw FormatException(fmt::format("Could not convert value to {}: {}", type, key));
}

// An empty result from read means a missing key, or for strings also a null, and is reported as an
// unexpected state. A value of the wrong kind arrives as a FormatException and is logged as that.
// Other exceptions pass through.
template <class T, class Reader>
T ReadOrReport(Reader read, std::string_view type, std::string_view key, T fallback) {
    try {
        if (auto value = read()) return *value;
        PeltoAnalytics::ReportUnexpectedState(
            fmt::format("Could not get {} with key={}, fallback={}", type, key, Dynamic(fallback).ToString()));
    } catch (const FormatException& error) {
        PeltoAnalytics::LogException(error);
    }
    return fallback;
}

} // namespace

DataObject::DataObject(const Dynamic& value) {
    if (value.IsMap()) {
        _map = value.AsMap();
    } else if (value.IsList()) {
        // The size before each insertion serves as the next key, so the list ["a", "b"] puts "a"
        // under "0" and "b" under "1".
        for (const Dynamic& element : value.Items()) _map.Set(std::to_string(_map.Size()), element);
    } else if (!value.IsNull()) {
        throw FormatException(NotARecord);
    }
}

std::vector<DataObject> DataObject::CreateFromList(const Dynamic& value) {
    return ToRecords(value, "Could not convert value to list");
}

std::vector<std::string> DataObject::Keys() const {
    return _map.Keys();
}

std::optional<int> DataObject::OptionalInt(std::string_view key) const {
    return Read(_map, key, ToInt, "int");
}

std::optional<std::int64_t> DataObject::OptionalLong(std::string_view key) const {
    return Read(_map, key, ToLong, "long");
}

std::optional<bool> DataObject::OptionalBool(std::string_view key) const {
    return Read(_map, key, ToBool, "boolean");
}

std::optional<double> DataObject::OptionalDouble(std::string_view key) const {
    return Read(_map, key, ToDouble, "double");
}

std::optional<float> DataObject::OptionalFloat(std::string_view key) const {
    return Read(_map, key, ToFloat, "float");
}

std::optional<std::string> DataObject::OptionalString(std::string_view key) const {
    // ToText refuses null, so without this test a null would make Read throw instead of counting
    // as missing.
    if (_map[key].IsNull()) return std::nullopt;
    return Read(_map, key, ToText, "string");
}

std::optional<std::vector<DataObject>> DataObject::OptionalList(std::string_view key) const {
    // Only an absent key gives nothing; a key that holds null goes on to ToRecords and throws.
    if (!_map.Has(key)) return std::nullopt;
    return ToRecords(_map[key], fmt::format("Could not convert value to list: {}", key));
}

std::optional<DataObject> DataObject::OptionalChild(std::string_view key) const {
    return Read(_map, key, ToRecord, "rawDictionary");
}

DataObject DataObject::ChildOrEmpty(std::string_view key) const {
    // The empty record replaces only a missing key. A value that is not a record, null included,
    // still throws from OptionalChild.
    return OptionalChild(key).value_or(DataObject());
}

DataObject DataObject::ChildOrCreateEmpty(std::string_view key) {
    // The new map is stored first and the handle is made from the stored value, so that writes
    // through the handle reach this record.
    if (!_map.Has(key)) _map.Set(key, DynamicMap());
    // Without this test the DataObject constructor would accept a null or a list and build a
    // separate map, and writes to the child would not reach this record.
    if (!_map[key].IsMap()) throw FormatException(NotARecord);
    return DataObject(_map[key]);
}

std::shared_ptr<IDataObject> DataObject::Child(std::string_view key) {
    return std::make_shared<DataObject>(ChildOrCreateEmpty(key));
}

std::string DataObject::StringOrReport(std::string_view key, std::string_view fallback) const {
    return ReadOrReport([&] { return OptionalString(key); }, "string", key, std::string(fallback));
}

std::int64_t DataObject::LongOrReport(std::string_view key, std::int64_t fallback) const {
    return ReadOrReport([&] { return OptionalLong(key); }, "long", key, fallback);
}

int DataObject::IntOrReport(std::string_view key, int fallback) const {
    return ReadOrReport([&] { return OptionalInt(key); }, "int", key, fallback);
}

void DataObject::SetInt(std::string_view key, int value) {
    _map.Set(key, value);
}

void DataObject::SetOptionalInt(std::string_view key, std::optional<int> value) {
    _map.Set(key, value);
}

void DataObject::SetLong(std::string_view key, std::int64_t value) {
    _map.Set(key, value);
}

void DataObject::SetString(std::string_view key, std::optional<std::string> value) {
    _map.Set(key, value);
}

void DataObject::SetBool(std::string_view key, bool value) {
    _map.Set(key, value);
}

void DataObject::SetDouble(std::string_view key, double value) {
    _map.Set(key, value);
}

void DataObject::SetFloat(std::string_view key, float value) {
    _map.Set(key, value);
}

bool DataObject::Remove(std::string_view key) {
    return _map.Remove(key);
}

std::optional<DateTime> DocumentDataObject::OptionalTimestamp(std::string_view key) const {
    return Read(RawDictionary(), key, ToTimestamp, "Timestamp");
}

DateTime DocumentDataObject::TimestampOrReport(std::string_view key, DateTime fallback) const {
    return ReadOrReport([&] { return OptionalTimestamp(key); }, "Timestamp", key, fallback);
}

} // namespace Orvak::Pelto
