#pragma once

#include "Sandbox/State/StateFile.h"
#include "Sandbox/State/Tree.h"

#include <array>
#include <set>

namespace Orvak::Sandbox {

/// All that the sandbox remembers. It is read from memory; writes reach the file within a frame, and at the end.
class State final {
public:
    Tree database;  ///< The default realtime database.
    Tree esports;   ///< The second realtime database.
    Tree documents; ///< The document store, as "collection/id".
    Tree ledger;    ///< What only the services see. Whatever lies under "players/<id>" goes with that player.
    Tree device;    ///< What the phone keeps.

    explicit State(const std::filesystem::path& folder);
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State();

    /// The tree with that member's name, or null.
    Tree* Find(std::string_view name);

    /// Saves all the writes of `work` together, or undoes them all if it throws. Calls may nest.
    void Transact(const std::function<void()>& work);

    /// An id that was never given before and sorts behind the earlier ones: "reward-000012".
    std::string NewId(std::string_view kind);

private:
    struct NamedTree {
        std::string_view name;
        Tree* tree;
        std::set<std::string> unsaved;
    };

    struct Undo {
        Tree* tree;
        std::string path;
        Dynamic value;
    };

    void NoteChange(NamedTree& named, const std::string& path, const Dynamic& before);
    void RollBack(std::size_t keptCount);
    void Save();

    std::array<NamedTree, 5> _trees{{
        {"database", &database},
        {"esports", &esports},
        {"documents", &documents},
        {"ledger", &ledger},
        {"device", &device},
    }};
    StateFile _file;
    std::vector<Undo> _undo;
    int _openTransactions = 0;
    bool _saveIsPosted = false;
};

} // namespace Orvak::Sandbox
