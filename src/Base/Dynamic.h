#pragma once

#include "Base/Time.h"

#include <concepts>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

namespace Orvak {

class Dynamic;

/// A required member was missing, or a value was not of the required type.
class DynamicError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using DynamicList = std::vector<Dynamic>;

/// A map that keeps its keys in the order of insertion. Copies share their entries; `Clone` makes a separate map.
class DynamicMap final {
public:
    using Entry = std::pair<std::string, Dynamic>;
    using value_type = Entry;
    using const_iterator = const Entry*;

    DynamicMap();
    DynamicMap(std::initializer_list<Entry> entries);
    // There is no move, so that no handle is ever left without a map.
    DynamicMap(const DynamicMap&) = default;
    DynamicMap& operator=(const DynamicMap&) = default;

    /// The value, or a null value for a missing key.
    const Dynamic& operator[](std::string_view key) const;
    /// Throws `DynamicError` for a missing key.
    [[nodiscard]] const Dynamic& At(std::string_view key) const;
    [[nodiscard]] const Dynamic* Find(std::string_view key) const;
    [[nodiscard]] Dynamic* Find(std::string_view key);
    [[nodiscard]] bool Has(std::string_view key) const { return Find(key) != nullptr; }

    /// A key that exists keeps its place. Adding or removing a key invalidates references and iterators.
    DynamicMap& Set(std::string_view key, Dynamic value);
    /// Sets every entry of `other`.
    DynamicMap& Merge(const DynamicMap& other);
    bool Remove(std::string_view key);
    void Clear();

    [[nodiscard]] std::size_t Size() const;
    [[nodiscard]] bool IsEmpty() const { return Size() == 0; }
    [[nodiscard]] std::vector<std::string> Keys() const;
    [[nodiscard]] const Entry* begin() const;
    [[nodiscard]] const Entry* end() const;

    /// A deep copy.
    [[nodiscard]] DynamicMap Clone() const;
    /// Compares contents, in any order.
    bool operator==(const DynamicMap& other) const;

private:
    struct Data;
    std::shared_ptr<Data> _data;
};

/// A value of a type known only at run time, as in JSON and the databases.
///
///     Dynamic reply = DynamicMap{{"ok", true}, {"prizes", DynamicList{5, 10}}};
///     reply.At("ok").AsBool();        // required: throws if it is missing or no boolean
///     reply["user"]["age"].IntOr(0);  // tolerant: never throws
class Dynamic final {
public:
    using Map = DynamicMap;
    using List = DynamicList;
    enum class Kind { Null, Bool, Int, Double, String, List, Map, Time };

    Dynamic();
    Dynamic(std::nullptr_t) : Dynamic() {}
    Dynamic(std::same_as<bool> auto value) : _value(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Dynamic(T value) : _value(static_cast<std::int64_t>(value)) {}
    Dynamic(std::floating_point auto value) : _value(static_cast<double>(value)) {}
    Dynamic(const char* value);
    Dynamic(std::string_view value);
    Dynamic(std::string value);
    Dynamic(DynamicList value);
    Dynamic(DynamicMap value);
    Dynamic(DateTime value);
    template <class T>
    Dynamic(const std::optional<T>& value) : Dynamic(value ? Dynamic(*value) : Dynamic()) {}
    template <class T>
    Dynamic(const std::vector<T>& values) : Dynamic(DynamicList(values.begin(), values.end())) {}

    Dynamic(const Dynamic&);
    Dynamic(Dynamic&&) noexcept;
    /// The new value may be a part of the old one.
    Dynamic& operator=(Dynamic other) noexcept;
    ~Dynamic();

    [[nodiscard]] Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    [[nodiscard]] bool IsNull() const { return GetKind() == Kind::Null; }
    [[nodiscard]] bool IsBool() const { return GetKind() == Kind::Bool; }
    [[nodiscard]] bool IsInt() const { return GetKind() == Kind::Int; }
    [[nodiscard]] bool IsDouble() const { return GetKind() == Kind::Double; }
    [[nodiscard]] bool IsNumber() const { return IsInt() || IsDouble(); }
    [[nodiscard]] bool IsString() const { return GetKind() == Kind::String; }
    [[nodiscard]] bool IsList() const { return GetKind() == Kind::List; }
    [[nodiscard]] bool IsMap() const { return GetKind() == Kind::Map; }
    [[nodiscard]] bool IsTime() const { return GetKind() == Kind::Time; }

    // Required accessors throw `DynamicError` for another kind. The two kinds of number stand in for each other; a
    // fraction is cut off, and a number out of range throws.
    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] int AsInt() const;
    [[nodiscard]] std::int64_t AsInt64() const;
    [[nodiscard]] double AsDouble() const;
    [[nodiscard]] const std::string& AsString() const;
    [[nodiscard]] const DynamicList& AsList() const;
    [[nodiscard]] DynamicList& AsList();
    [[nodiscard]] const DynamicMap& AsMap() const;
    [[nodiscard]] DynamicMap& AsMap();
    [[nodiscard]] DateTime AsTime() const;

    // Tolerant accessors give the fallback wherever the required one would throw.
    [[nodiscard]] bool BoolOr(bool fallback = false) const;
    [[nodiscard]] int IntOr(int fallback = 0) const;
    [[nodiscard]] std::int64_t Int64Or(std::int64_t fallback = 0) const;
    [[nodiscard]] double DoubleOr(double fallback = 0) const;
    [[nodiscard]] std::string StringOr(std::string_view fallback = {}) const;
    [[nodiscard]] DateTime TimeOr(DateTime fallback = {}) const;
    /// The elements of a list; none for anything else.
    [[nodiscard]] const DynamicList& Items() const;
    /// The map itself; a new empty one for anything else.
    [[nodiscard]] DynamicMap Entries() const;

    /// The member or element, or a null value if there is none.
    const Dynamic& operator[](std::string_view key) const;
    const Dynamic& operator[](std::size_t index) const;
    /// Throws `DynamicError` unless this is a map with that key.
    [[nodiscard]] const Dynamic& At(std::string_view key) const;
    [[nodiscard]] const Dynamic* Find(std::string_view key) const;
    [[nodiscard]] bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// The number of members or elements; zero for anything else.
    [[nodiscard]] std::size_t Size() const;

    /// A null value first becomes an empty map or list.
    Dynamic& Set(std::string_view key, Dynamic value);
    Dynamic& Push(Dynamic value);

    /// A deep copy. A plain copy shares the maps in it.
    [[nodiscard]] Dynamic Clone() const;
    /// A string as it is, nothing for null, a time in ISO form, and anything else as JSON.
    [[nodiscard]] std::string ToString() const;

    /// Compares contents; 1 equals 1.0.
    bool operator==(const Dynamic& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, DynamicList, DynamicMap, DateTime> _value;
};

std::ostream& operator<<(std::ostream& stream, const Dynamic& value);

} // namespace Orvak
