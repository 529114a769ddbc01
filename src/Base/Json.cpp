#include "Base/Json.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace Orvak::Json {
namespace {

using Library = nlohmann::json;

[[noreturn]] void ThrowNotJson(std::size_t position) {
    throw DynamicError("The text is not JSON: error at byte " + std::to_string(position) + ".");
}

[[noreturn]] void ThrowTooDeep() {
    throw DynamicError("The JSON is nested too deeply.");
}

/// Builds the value straight from the parser's events.
class Builder final : public nlohmann::json_sax<Library> {
public:
    Dynamic TakeResult() { return std::move(_result); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(DynamicMap()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(DynamicList()); }
    bool end_array() override { return Close(); }

    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }

    bool key(string_t& name) override {
        _open.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const Library::exception&) override {
        // The library's own message quotes the text, which may hold a token.
        ThrowNotJson(position);
    }

private:
    struct Container {
        Dynamic value;
        std::string key;
    };

    bool Add(Dynamic value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (Container& parent = _open.back(); parent.value.IsMap()) {
            parent.value.Set(parent.key, std::move(value));
        } else {
            parent.value.Push(std::move(value));
        }
        return true;
    }

    bool Open(Dynamic container) {
        if (_open.size() >= MaxDepth) ThrowTooDeep();
        _open.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        Dynamic value = std::move(_open.back().value);
        _open.pop_back();
        return Add(std::move(value));
    }

    std::vector<Container> _open;
    Dynamic _result;
};

class Writer final {
public:
    explicit Writer(bool indented) : _indented(indented) {}

    std::string Write(const Dynamic& value) && {
        WriteValue(value);
        return std::move(_text);
    }

private:
    void WriteValue(const Dynamic& value) {
        switch (value.GetKind()) {
        case Dynamic::Kind::Null: return WriteScalar(nullptr);
        case Dynamic::Kind::Bool: return WriteScalar(value.AsBool());
        case Dynamic::Kind::Int: return WriteScalar(value.AsInt64());
        case Dynamic::Kind::Double: return WriteScalar(value.AsDouble());
        case Dynamic::Kind::String: return WriteScalar(value.AsString());
        case Dynamic::Kind::Time: return WriteScalar(FormatIso(value.AsTime()));
        case Dynamic::Kind::List: return WriteContainer('[', value.AsList(), ']');
        case Dynamic::Kind::Map: return WriteContainer('{', value.AsMap(), '}');
        }
    }

    void WriteValue(const DynamicMap::Entry& entry) {
        WriteScalar(entry.first);
        _text += _indented ? ": " : ":";
        WriteValue(entry.second);
    }

    void WriteScalar(const Library& scalar) { _text += scalar.dump(-1, ' ', false, Library::error_handler_t::replace); }

    template <class Items>
    void WriteContainer(char open, const Items& items, char close) {
        if (++_depth > MaxDepth) ThrowTooDeep();
        _text += open;
        bool any = false;
        for (const auto& item : items) {
            if (std::exchange(any, true)) _text += ',';
            BreakLine();
            WriteValue(item);
        }
        --_depth;
        if (any) BreakLine();
        _text += close;
    }

    void BreakLine() {
        if (_indented) _text.append("\n").append(2 * static_cast<std::size_t>(_depth), ' ');
    }

    std::string _text;
    bool _indented;
    int _depth = 0;
};

} // namespace

Dynamic Parse(std::string_view text) {
    Builder builder;
    Library::sax_parse(text, &builder);
    // The library takes a NUL byte for the end of the text, and would accept a value followed by one and anything at
    // all. JSON has no place for the byte outside a string, and inside one it must be escaped.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) ThrowNotJson(nul + 1);
    return builder.TakeResult();
}

std::optional<Dynamic> TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const DynamicError&) {
        return std::nullopt;
    }
}

std::string Write(const Dynamic& value) {
    return Writer(false).Write(value);
}

std::string WriteIndented(const Dynamic& value) {
    return Writer(true).Write(value);
}

} // namespace Orvak::Json
