#pragma once

#include "Base/Dynamic.h"
#include "Base/Event.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Orvak::Sandbox {

/// Records within records, addressed by paths such as "users/42/profile". Nulls and empty records vanish, a list is
/// one value, and keys come back sorted: whole numbers first, then texts. Values go in and out as copies.
class Tree final {
public:
    /// Raised after each write with the highest path that it replaced and what was there before.
    Event<const std::string&, const Dynamic&> Changed;

    /// Null if nothing is there.
    [[nodiscard]] Dynamic Get(std::string_view path) const;
    [[nodiscard]] bool Has(std::string_view path) const;
    /// The keys of a record, without copying its contents.
    [[nodiscard]] std::vector<std::string> Keys(std::string_view path) const;

    /// Throws `std::invalid_argument`, and changes nothing, if the value has a key that could not be addressed.
    void Set(std::string_view path, const Dynamic& value);
    void SetIfMissing(std::string_view path, const Dynamic& value);
    /// Sets each member below `path` and keeps the others.
    void Update(std::string_view path, const DynamicMap& members);
    void Remove(std::string_view path) { Set(path, {}); }
    /// Adds to a whole number, counting a missing one as 0, and returns the sum.
    std::int64_t Add(std::string_view path, std::int64_t amount);

    /// Whether the text can be one step of a path.
    static bool IsKey(std::string_view text);
    /// Whether `path` is `ancestor` or lies below it.
    static bool IsWithin(std::string_view path, std::string_view ancestor);

private:
    struct KeyOrder {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    struct Node {
        Dynamic leaf;
        std::map<std::string, Node, KeyOrder> children;

        static Node From(const Dynamic& value);
        [[nodiscard]] Dynamic ToValue() const;
        [[nodiscard]] bool IsEmpty() const { return leaf.IsNull() && children.empty(); }
        void Put(const std::vector<std::string>& steps, std::size_t depth, Node node);
    };

    /// The deepest node on the way, and the number of steps that lead to it.
    [[nodiscard]] std::pair<const Node*, std::size_t> Descend(const std::vector<std::string>& steps) const;

    Node _root;
};

} // namespace Orvak::Sandbox
