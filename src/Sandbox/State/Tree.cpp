/*
 * Keeps nested records as nodes that hold either a leaf or sorted children, and converts plain
 * values to nodes and back at the border. Reads follow the children as far as they go and look the
 * remaining steps up inside the leaf. Writes all pass through Set, which copies the old value,
 * changes the tree from the root and then raises Changed. A child that ends up empty is dropped by
 * its parent.
 */
#include "Sandbox/State/Tree.h"

#include "Base/Text.h"

#include <algorithm>
#include <stdexcept>

namespace Orvak::Sandbox {
namespace {

/// Only the plain spelling counts, so "000012" is a text.
bool IsWholeNumber(std::string_view key) {
    // Nine digits at most, so `std::stoul` in the functions below cannot overflow. "0" passes,
    // "07" does not.
    if (key.empty() || key.size() > 9 || (key[0] == '0' && key.size() > 1)) return false;
    return std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

const Dynamic& Member(const Dynamic& value, const std::string& key) {
    return value.IsList() && IsWholeNumber(key) ? value[std::stoul(key)] : value[key];
}

bool IsListIndex(const Dynamic& value, const std::string& key) {
    return value.IsList() && IsWholeNumber(key) && std::stoul(key) < value.Size();
}

} // namespace

bool Tree::KeyOrder::operator()(const std::string& a, const std::string& b) const {
    const bool aIsNumber = IsWholeNumber(a);
    if (aIsNumber != IsWholeNumber(b)) return aIsNumber;
    // Without leading zeros the shorter number is the smaller one: 9 sorts before 10, which text
    // order would reverse.
    return aIsNumber && a.size() != b.size() ? a.size() < b.size() : a < b;
}

Tree::Node Tree::Node::From(const Dynamic& value) {
    Node node;
    if (!value.IsMap()) {
        // An empty list leaves the node empty, so it vanishes as a null does.
        if (!value.IsList() || value.Size() > 0) node.leaf = value.Clone();
        return node;
    }
    for (const auto& [key, member] : value.AsMap()) {
        if (!IsKey(key)) throw std::invalid_argument(fmt::format("\"{}\" cannot be a key", key));
        if (Node child = From(member); !child.IsEmpty()) node.children.emplace(key, std::move(child));
    }
    return node;
}

Dynamic Tree::Node::ToValue() const {
    if (children.empty()) return leaf.Clone();
    DynamicMap record;
    for (const auto& [key, child] : children) record.Set(key, child.ToValue());
    return record;
}

void Tree::Node::Put(const std::vector<std::string>& steps, std::size_t depth, Node node) {
    if (depth == steps.size()) {
        *this = std::move(node);
        return;
    }
    const std::string& key = steps[depth];
    // With the leaf [1, 2], step "1" writes into the list, while "2" is out of range and puts a
    // record in the list's place.
    if (IsListIndex(leaf, key)) {
        Dynamic& slot = leaf.AsList()[std::stoul(key)];
        Node element = From(slot);
        element.Put(steps, depth + 1, std::move(node));
        slot = element.ToValue();
        return;
    }
    Node& child = children[key];
    child.Put(steps, depth + 1, std::move(node));
    if (child.IsEmpty()) children.erase(key);
    // Only a child that survived displaces the leaf, so removing "a/b" while "a" holds 5 leaves
    // the 5 alone.
    if (!children.empty()) leaf = {};
}

std::pair<const Tree::Node*, std::size_t> Tree::Descend(const std::vector<std::string>& steps) const {
    const Node* node = &_root;
    std::size_t depth = 0;
    for (; depth < steps.size(); ++depth) {
        const auto child = node->children.find(steps[depth]);
        if (child == node->children.end()) break;
        node = &child->second;
    }
    return {node, depth};
}

Dynamic Tree::Get(std::string_view path) const {
    const auto steps = Text::SplitNonEmpty(path, '/');
    auto [node, depth] = Descend(steps);
    if (depth == steps.size()) return node->ToValue();
    const Dynamic* value = &node->leaf;
    for (; depth < steps.size(); ++depth) value = &Member(*value, steps[depth]);
    return value->Clone();
}

bool Tree::Has(std::string_view path) const {
    const auto steps = Text::SplitNonEmpty(path, '/');
    const auto [node, depth] = Descend(steps);
    return depth == steps.size() ? !node->IsEmpty() : !Get(path).IsNull();
}

std::vector<std::string> Tree::Keys(std::string_view path) const {
    const auto steps = Text::SplitNonEmpty(path, '/');
    const auto [node, depth] = Descend(steps);
    std::vector<std::string> keys;
    // A list or a plain value has no children and so gives no keys, nor does a path that leads
    // into a list.
    if (depth == steps.size())
        for (const auto& child : node->children) keys.push_back(child.first);
    return keys;
}

void Tree::Set(std::string_view path, const Dynamic& value) {
    Node replacement = Node::From(value);
    const auto steps = Text::SplitNonEmpty(path, '/');
    const auto [node, depth] = Descend(steps);

    // A write below a plain value or a list changes that whole value.
    auto replacedSteps = steps;
    // With 5 at "a", a write to "a/b/c" reports "a" and the old 5.
    if (!node->leaf.IsNull()) replacedSteps.resize(depth);
    const std::string replaced = Text::Join(replacedSteps, "/");
    const Dynamic before = Get(replaced);

    _root.Put(steps, 0, std::move(replacement));
    Changed(replaced, before);
}

void Tree::SetIfMissing(std::string_view path, const Dynamic& value) {
    if (!Has(path)) Set(path, value);
}

void Tree::Update(std::string_view path, const DynamicMap& members) {
    for (const auto& [key, value] : members) Set(fmt::format("{}/{}", path, key), value);
}

std::int64_t Tree::Add(std::string_view path, std::int64_t amount) {
    std::int64_t sum = 0;
    // The sum is checked before Set, so an overflow leaves the old number in place.
    if (__builtin_add_overflow(Get(path).Int64Or(), amount, &sum))
        throw std::overflow_error(fmt::format("The number at {} is too large", path));
    Set(path, sum);
    return sum;
}

bool Tree::IsKey(std::string_view text) {
    constexpr std::size_t MaxKeyLength = 768;
    // Unsigned, because the bytes of UTF-8 letters from 128 up would be negative in a signed char
    // and count as below the space.
    const auto isReserved = [](unsigned char c) { return c == '/' || c < ' '; };
    return !text.empty() && text.size() <= MaxKeyLength && std::ranges::none_of(text, isReserved);
}

bool Tree::IsWithin(std::string_view path, std::string_view ancestor) {
    if (!path.starts_with(ancestor)) return false;
    // "users/42" starts with "users/4" but does not lie within it; the slash decides. An empty
    // ancestor is the root.
    return ancestor.empty() || path.size() == ancestor.size() || path[ancestor.size()] == '/';
}

} // namespace Orvak::Sandbox
