/*
 * Holds the trees in memory and carries their changes to the `StateFile`. A change to a tree
 * reaches `NoteChange`, which marks its path as unsaved. Within a transaction it also records the
 * old value for `RollBack`; outside one it posts a single `Save` for all changes made until that
 * runs.
 */
#include "Sandbox/State/State.h"

#include "Base/Runtime.h"

#include <algorithm>

namespace Orvak::Sandbox {
namespace {

// Tests the ancestors but not the path itself: "a/b/c" leads to "a/b", "a" and the empty root
// path.
bool HasAncestorIn(const std::set<std::string>& paths, std::string path) {
    while (!path.empty()) {
        const std::size_t slash = path.rfind('/');
        path.resize(slash == std::string::npos ? 0 : slash);
        if (paths.contains(path)) return true;
    }
    return false;
}

} // namespace

State::State(const std::filesystem::path& folder)
    : _file(folder, [this](std::string_view name, std::string_view path, const Dynamic& value) {
          if (Tree* tree = Find(name)) tree->Set(path, value);
      }) {
    // Attached only after `_file` has filled the trees, so that loaded values do not count as
    // unsaved.
    for (NamedTree& named : _trees) {
        named.tree->Changed.Add(
            [this, &named](const std::string& path, const Dynamic& before) { NoteChange(named, path, before); });
    }
}

State::~State() {
    Guarded([this] { Save(); });
}

Tree* State::Find(std::string_view name) {
    const auto found = std::ranges::find(_trees, name, &NamedTree::name);
    return found == _trees.end() ? nullptr : found->tree;
}

void State::Transact(const std::function<void()>& work) {
    const std::size_t keptCount = _undo.size();
    ++_openTransactions;
    try {
        work();
        // Only the outermost call saves, and it does so inside the `try`, so a failed write undoes
        // the changes in memory too.
        if (_openTransactions == 1) Save();
    } catch (...) {
        // Must come before the count drops: the writes of the rollback would otherwise post a save
        // of their own.
        RollBack(keptCount);
        --_openTransactions;
        throw;
    }
    if (--_openTransactions == 0) _undo.clear();
}

std::string State::NewId(std::string_view kind) {
    return fmt::format("{}-{:06}", kind, ledger.Add(fmt::format("lastIds/{}", kind), 1));
}

void State::NoteChange(NamedTree& named, const std::string& path, const Dynamic& before) {
    named.unsaved.insert(path);
    if (_openTransactions > 0) {
        _undo.push_back({named.tree, path, before});
    } else if (!std::exchange(_saveIsPosted, true)) {
        Runtime::Current().Post([this] {
            _saveIsPosted = false;
            Save();
        });
    }
}

void State::RollBack(std::size_t keptCount) {
    // Newest first, so a path written twice ends with its oldest value. Each `Set` can append to
    // `_undo` through `NoteChange`, which is why the entry is copied; the `resize` drops those
    // additions as well.
    for (std::size_t count = _undo.size(); count > keptCount; --count) {
        const Undo undo = _undo[count - 1];
        undo.tree->Set(undo.path, undo.value);
    }
    _undo.resize(keptCount);
}

void State::Save() {
    if (std::ranges::all_of(_trees, [](const NamedTree& named) { return named.unsaved.empty(); })) return;
    _file.InTransaction([this] {
        for (const NamedTree& named : _trees)
            for (const std::string& path : named.unsaved)
                if (!HasAncestorIn(named.unsaved, path)) _file.Replace(named.name, path, named.tree->Get(path));
    });
    // Reached only after the commit; if that throws, the paths stay marked for the next save.
    for (NamedTree& named : _trees) named.unsaved.clear();
}

} // namespace Orvak::Sandbox
