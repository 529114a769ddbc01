#pragma once

#include "Platform/Cloud/Database.h"
#include "Sandbox/Cloud/Watchers.h"

namespace Orvak::Platform {
class IAuth;
}

namespace Orvak::Sandbox {

/// The client's view of a realtime tree. A player may read all but other players' "users" nodes, and write only below
/// a node named after them, their profile excepted.
class RealtimeDatabase final : public Platform::IDatabase {
public:
    using Selection = Platform::DatabaseQuery::Selection;

    RealtimeDatabase(Tree& tree, const Platform::IAuth& auth);
    /// Commits the transactions that are still open, unless they would have to run again.
    ~RealtimeDatabase() override;

    void GoOffline() override;
    void GoOnline() override;
    Task<Platform::DataSnapshot> Get(Selection selection) override;
    Platform::Listener Listen(Selection selection, Change change, Platform::DatabaseCallback callback) override;
    Task<> Set(std::string path, Dynamic value) override;
    Task<> RunTransaction(std::string path, Platform::TransactionHandler handler) override;

    /// Reports the error to every listener at or below `path`.
    void FailListeners(const std::string& path, const Platform::DatabaseError& error);

private:
    struct Attempt {
        std::string path;
        Dynamic basis;
        Dynamic result;
    };

    Task<> Online() const;
    [[nodiscard]] Platform::DataSnapshot Select(const Selection& selection) const;
    [[nodiscard]] bool MayRead(const std::string& path) const;
    [[nodiscard]] bool MayWrite(const std::string& path) const;
    void Write(const std::string& path, const Dynamic& value);

    Tree& _tree;
    const Platform::IAuth& _auth;
    Watchers _watchers;
    Event<const std::string&, const Platform::DatabaseError&> _failures;
    std::optional<TaskSource<>> _backOnline;
    std::vector<std::shared_ptr<Attempt>> _openAttempts;
};

} // namespace Orvak::Sandbox
