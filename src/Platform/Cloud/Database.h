#pragma once

#include "Base/Dynamic.h"
#include "Base/Task.h"
#include "Platform/Cloud/CloudException.h"
#include "Platform/Listener.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Orvak::Platform {

struct DatabaseError {
    static constexpr int OperationFailed = -2;
    static constexpr int PermissionDenied = -3;
    static constexpr int Disconnected = -4;
    static constexpr int NetworkError = -24;

    int code = OperationFailed;
    std::string message;
};

/// A copy of one node that belongs to its receiver. A missing node has a null value.
struct DataSnapshot {
    std::string key;
    Dynamic value;

    bool Exists() const { return !value.IsNull(); }
};

/// What a listener hears: an error, or else a snapshot.
struct DatabaseEvent {
    std::optional<DatabaseError> error;
    DataSnapshot snapshot;
};

using DatabaseCallback = std::function<void(const DatabaseEvent&)>;

/// Turns a copy of the node's value (null when it is missing) into its new value. It may run several times.
using TransactionHandler = std::function<Dynamic(Dynamic current)>;

class IDatabase;

/// A node of a realtime database, or a selection of its children. A cheap value. Listeners are always called on a
/// later frame, first with what is there now (a missing node too). Tasks fail with a `CloudException` that carries a
/// `DatabaseError` code.
class DatabaseQuery {
public:
    struct Selection {
        std::string path;
        std::string orderByChild; ///< Empty orders by key.
        std::optional<std::size_t> limitToLast;
    };

    DatabaseQuery OrderByChild(std::string child) const;
    DatabaseQuery LimitToLast(std::size_t count) const;

    Task<DataSnapshot> Get() const;
    Listener OnValue(DatabaseCallback callback) const;
    Listener OnChildAdded(DatabaseCallback callback) const;
    Listener OnChildChanged(DatabaseCallback callback) const;

protected:
    DatabaseQuery(IDatabase& database, Selection selection) : _database(&database), _selection(std::move(selection)) {}

    IDatabase* _database;
    Selection _selection;
};

/// A node that can be written too. Empty records and nulls vanish. Writes need not be awaited.
class DatabaseReference final : public DatabaseQuery {
public:
    DatabaseReference(IDatabase& database, std::string path) : DatabaseQuery(database, {std::move(path)}) {}

    /// `path` may have several steps: "users/42/profile".
    DatabaseReference Child(std::string_view path) const;
    const std::string& Path() const { return _selection.path; }

    Task<> Set(Dynamic value) const;
    Task<> Remove() const;
    /// Listeners hear only the committed value. An exception of the handler fails the task.
    Task<> RunTransaction(TransactionHandler handler) const;
};

/// One realtime database. Callers start from `Root()`; the handles forward to the other operations.
class IDatabase {
public:
    enum class Change { Value, ChildAdded, ChildChanged };

    virtual ~IDatabase() = default;

    DatabaseReference Root() { return {*this, ""}; }

    /// Listeners fall silent and writes wait until `GoOnline`.
    virtual void GoOffline() = 0;
    virtual void GoOnline() = 0;

    virtual Task<DataSnapshot> Get(DatabaseQuery::Selection selection) = 0;
    virtual Listener Listen(DatabaseQuery::Selection selection, Change change, DatabaseCallback callback) = 0;
    virtual Task<> Set(std::string path, Dynamic value) = 0;
    virtual Task<> RunTransaction(std::string path, TransactionHandler handler) = 0;
};

} // namespace Orvak::Platform
