/*
 * Builds selections of a realtime database and forwards reads, listeners and writes to the
 * `IDatabase` behind them. Narrowing changes a copy, so a handle that is shared keeps its own
 * selection. The handles hold a bare pointer to the database, which must therefore outlive them.
 */
#include "Platform/Cloud/Database.h"

namespace Orvak::Platform {

DatabaseQuery DatabaseQuery::OrderByChild(std::string child) const {
    DatabaseQuery query = *this;
    query._selection.orderByChild = std::move(child);
    return query;
}

DatabaseQuery DatabaseQuery::LimitToLast(std::size_t count) const {
    DatabaseQuery query = *this;
    query._selection.limitToLast = count;
    return query;
}

Task<DataSnapshot> DatabaseQuery::Get() const {
    return _database->Get(_selection);
}

Listener DatabaseQuery::OnValue(DatabaseCallback callback) const {
    return _database->Listen(_selection, IDatabase::Change::Value, std::move(callback));
}

Listener DatabaseQuery::OnChildAdded(DatabaseCallback callback) const {
    return _database->Listen(_selection, IDatabase::Change::ChildAdded, std::move(callback));
}

Listener DatabaseQuery::OnChildChanged(DatabaseCallback callback) const {
    return _database->Listen(_selection, IDatabase::Change::ChildChanged, std::move(callback));
}

// Outer slashes are dropped and one is put between two non-empty parts: "/profile/" below
// "users/42" gives "users/42/profile". Below the root no slash is put in front, and an empty path
// gives this same node.
DatabaseReference DatabaseReference::Child(std::string_view path) const {
    while (path.starts_with('/')) path.remove_prefix(1);
    while (path.ends_with('/')) path.remove_suffix(1);
    std::string joined = Path();
    if (!joined.empty() && !path.empty()) joined += '/';
    return {*_database, joined.append(path)};
}

Task<> DatabaseReference::Set(Dynamic value) const {
    return _database->Set(Path(), std::move(value));
}

Task<> DatabaseReference::Remove() const {
    return Set(Dynamic());
}

Task<> DatabaseReference::RunTransaction(TransactionHandler handler) const {
    return _database->RunTransaction(Path(), std::move(handler));
}

} // namespace Orvak::Platform
