/*
 * Gives checked access to a value whose kind is known only at run time. The `As` methods throw a
 * `DynamicError` that names the expected and the found kind, while the `Or` methods, `Items`,
 * `Entries` and the index operators put a fallback in place of a wrong kind. Both families read
 * the same variant through `Require` and `ToInteger`, so they agree on what counts as a match.
 * `Set` and `Push` let a null value grow into a map or a list.
 */
#include "Base/Dynamic.h"

#include "Base/Json.h"

#include <array>
#include <fmt/format.h>
#include <ostream>
#include <utility>

namespace Orvak {
namespace {

// One shared object, so that lookups that find nothing can still return a reference that stays
// valid.
const Dynamic& Null() {
    static const Dynamic null;
    return null;
}

[[noreturn]] void ThrowExpected(std::string_view expected, const Dynamic& found) {
    // Indexed by the number of the kind, so the order here must follow the enumeration.
    static constexpr std::array Kinds{
        "null", "a boolean", "an integer", "a number", "a string", "a list", "a map", "a time"};
    throw DynamicError(
        fmt::format("Expected {} but found {}.", expected, Kinds[static_cast<std::size_t>(found.GetKind())]));
}

// `auto&` carries over the constness of the variant, so one template serves both the const and the
// mutable accessors.
template <class T, class Variant>
auto& Require(Variant& variant, std::string_view expected, const Dynamic& owner) {
    auto* value = std::get_if<T>(&variant);
    if (!value) ThrowExpected(expected, owner);
    return *value;
}

template <class Integer, class Variant>
std::optional<Integer> ToInteger(const Variant& variant) {
    std::optional<std::int64_t> wide;
    if (const auto* integer = std::get_if<std::int64_t>(&variant)) wide = *integer;
    // Casting a real outside this range would be undefined. The upper bound is excluded since 2^63
    // itself does not fit, and NaN fails both comparisons. Fractions are cut towards zero, so 2.9
    // reads as 2.
    if (const auto* real = std::get_if<double>(&variant); real && *real >= -0x1p63 && *real < 0x1p63) {
        wide = static_cast<std::int64_t>(*real);
    }
    // Refuses what the narrower type cannot hold: 3000000000 is fine as 64 bits but empty for
    // `int`.
    if (!wide || !std::in_range<Integer>(*wide)) return std::nullopt;
    return static_cast<Integer>(*wide);
}

} // namespace

Dynamic::Dynamic() = default;
Dynamic::Dynamic(const char* value) : Dynamic(value ? Dynamic(std::string(value)) : Dynamic()) {}
Dynamic::Dynamic(std::string_view value) : _value(std::string(value)) {}
Dynamic::Dynamic(std::string value) : _value(std::move(value)) {}
Dynamic::Dynamic(DynamicList value) : _value(std::move(value)) {}
Dynamic::Dynamic(DynamicMap value) : _value(value) {}
Dynamic::Dynamic(DateTime value) : _value(value) {}
Dynamic::Dynamic(const Dynamic&) = default;
Dynamic::Dynamic(Dynamic&&) noexcept = default;
Dynamic::~Dynamic() = default;

// The parameter is already a copy of its own when the old value is replaced, so a value can be
// assigned from one of its own items.
Dynamic& Dynamic::operator=(Dynamic other) noexcept {
    _value = std::move(other._value);
    return *this;
}

bool Dynamic::AsBool() const {
    return Require<bool>(_value, "a boolean", *this);
}

int Dynamic::AsInt() const {
    if (const auto value = ToInteger<int>(_value)) return *value;
    ThrowExpected("a 32-bit integer", *this);
}

std::int64_t Dynamic::AsInt64() const {
    if (const auto value = ToInteger<std::int64_t>(_value)) return *value;
    ThrowExpected("a 64-bit integer", *this);
}

double Dynamic::AsDouble() const {
    // Integers are accepted as numbers too; beyond 2^53 the conversion may round.
    return IsInt() ? static_cast<double>(AsInt64()) : Require<double>(_value, "a number", *this);
}

const std::string& Dynamic::AsString() const {
    return Require<std::string>(_value, "a string", *this);
}

const DynamicList& Dynamic::AsList() const {
    return Require<DynamicList>(_value, "a list", *this);
}

DynamicList& Dynamic::AsList() {
    return Require<DynamicList>(_value, "a list", *this);
}

const DynamicMap& Dynamic::AsMap() const {
    return Require<DynamicMap>(_value, "a map", *this);
}

DynamicMap& Dynamic::AsMap() {
    return Require<DynamicMap>(_value, "a map", *this);
}

DateTime Dynamic::AsTime() const {
    return Require<DateTime>(_value, "a time", *this);
}

bool Dynamic::BoolOr(bool fallback) const {
    return IsBool() ? AsBool() : fallback;
}

int Dynamic::IntOr(int fallback) const {
    // Falls back for a number out of range as well as for a wrong kind.
    return ToInteger<int>(_value).value_or(fallback);
}

std::int64_t Dynamic::Int64Or(std::int64_t fallback) const {
    return ToInteger<std::int64_t>(_value).value_or(fallback);
}

double Dynamic::DoubleOr(double fallback) const {
    return IsNumber() ? AsDouble() : fallback;
}

std::string Dynamic::StringOr(std::string_view fallback) const {
    return IsString() ? AsString() : std::string(fallback);
}

DateTime Dynamic::TimeOr(DateTime fallback) const {
    return IsTime() ? AsTime() : fallback;
}

const DynamicList& Dynamic::Items() const {
    static const DynamicList none;
    return IsList() ? AsList() : none;
}

DynamicMap Dynamic::Entries() const {
    return IsMap() ? AsMap() : DynamicMap();
}

const Dynamic& Dynamic::operator[](std::string_view key) const {
    return IsMap() ? AsMap()[key] : Null();
}

const Dynamic& Dynamic::operator[](std::size_t index) const {
    // `Items` is empty for whatever is not a list, so this one bounds check covers wrong kinds
    // too.
    return index < Items().size() ? Items()[index] : Null();
}

const Dynamic& Dynamic::At(std::string_view key) const {
    if (!IsMap()) ThrowExpected(fmt::format("a map with the member \"{}\"", key), *this);
    return AsMap().At(key);
}

const Dynamic* Dynamic::Find(std::string_view key) const {
    return IsMap() ? AsMap().Find(key) : nullptr;
}

std::size_t Dynamic::Size() const {
    // Anything but a map or a list has size 0, even a string with text in it.
    return IsMap() ? AsMap().Size() : Items().size();
}

Dynamic& Dynamic::Set(std::string_view key, Dynamic value) {
    // Only null turns into a map; any other kind that is not one makes `AsMap` throw.
    if (IsNull()) _value = DynamicMap();
    AsMap().Set(key, std::move(value));
    return *this;
}

Dynamic& Dynamic::Push(Dynamic value) {
    if (IsNull()) _value = DynamicList();
    AsList().push_back(std::move(value));
    return *this;
}

Dynamic Dynamic::Clone() const {
    if (IsMap()) return AsMap().Clone();
    if (!IsList()) return *this;
    DynamicList copy;
    // Cloning item by item carries the deep copy into nested lists and maps.
    for (const Dynamic& item : AsList()) copy.push_back(item.Clone());
    return copy;
}

std::string Dynamic::ToString() const {
    // Strings skip the JSON writer and so come out without quotes, unlike in the stream operator
    // below.
    if (IsNull() || IsString()) return StringOr();
    return IsTime() ? FormatIso(AsTime()) : Json::Write(*this);
}

bool Dynamic::operator==(const Dynamic& other) const {
    // Variants that hold different types are never equal, so an integer and a real are compared as
    // doubles, which makes 1 equal 1.0. Two integers are compared exactly below, without rounding.
    if (IsNumber() && other.IsNumber() && GetKind() != other.GetKind()) return AsDouble() == other.AsDouble();
    return _value == other._value;
}

std::ostream& operator<<(std::ostream& stream, const Dynamic& value) {
    return stream << Json::Write(value);
}

} // namespace Orvak
