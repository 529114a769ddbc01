#include "Sandbox/Cloud/RealtimeDatabase.h"

#include "Base/Runtime.h"
#include "Base/Text.h"
#include "Platform/Cloud/Auth.h"
#include "Sandbox/Cloud/ValueOrder.h"

#include <algorithm>

namespace Orvak::Sandbox {

using namespace Platform;

namespace {

constexpr const char* Denied = "Permission denied";

void ReportChildren(IDatabase::Change change, const Dynamic& before, const Dynamic& now,
    const DatabaseCallback& callback, const bool& isStopped) {
    for (const auto& [key, child] : now.Entries()) {
        const Dynamic* earlier = before.Find(key);
        const bool isNews = change == IDatabase::Change::ChildAdded ? !earlier : earlier && *earlier != child;
        if (isNews && !isStopped)
            Guarded([&, &key = key, &child = child] { callback({.snapshot = {key, child.Clone()}}); });
    }
}

} // namespace

RealtimeDatabase::RealtimeDatabase(Tree& tree, const IAuth& auth) : _tree(tree), _auth(auth), _watchers(tree) {}

RealtimeDatabase::~RealtimeDatabase() {
    _watchers.SetPaused(true);
    for (const auto& attempt : _openAttempts)
        if (MayWrite(attempt->path) && _tree.Get(attempt->path) == attempt->basis)
            Guarded([&] { Write(attempt->path, attempt->result); });
}

void RealtimeDatabase::GoOffline() {
    if (!_backOnline) _backOnline.emplace();
    _watchers.SetPaused(true);
}

void RealtimeDatabase::GoOnline() {
    _watchers.SetPaused(false);
    if (const auto waiting = std::exchange(_backOnline, std::nullopt)) waiting->TrySetResult();
}

Task<> RealtimeDatabase::Online() const {
    return _backOnline ? _backOnline->GetTask() : Task<>::Completed();
}

Task<DataSnapshot> RealtimeDatabase::Get(Selection selection) {
    co_await Online();
    co_await Yield();
    if (!MayRead(selection.path)) throw CloudException(DatabaseError::PermissionDenied, Denied);
    co_return Select(selection);
}

Listener RealtimeDatabase::Listen(Selection selection, Change change, DatabaseCallback callback) {
    const std::string path = selection.path;
    if (!MayRead(path)) {
        return _watchers.Add(path, [callback, isTold = false](const bool&) mutable {
            if (!std::exchange(isTold, true)) callback({DatabaseError{DatabaseError::PermissionDenied, Denied}});
        });
    }
    auto failures = std::make_shared<Connection>(_failures.Connect([path, callback](const auto& at, const auto& error) {
        if (Tree::IsWithin(path, at)) callback({error});
    }));
    return _watchers.Add(path,
        [this, selection, change, callback, failures, last = std::optional<Dynamic>()](const bool& isStopped) mutable {
            const DataSnapshot snapshot = Select(selection);
            if (last && *last == snapshot.value) return;
            const Dynamic before = last.value_or(Dynamic());
            last.emplace(snapshot.value.Clone());
            if (change == Change::Value) return callback({.snapshot = snapshot});
            ReportChildren(change, before, snapshot.value, callback, isStopped);
        });
}

Task<> RealtimeDatabase::Set(std::string path, Dynamic value) {
    value = value.Clone();
    co_await Online();
    Write(path, value);
    co_await Yield();
}

Task<> RealtimeDatabase::RunTransaction(std::string path, TransactionHandler handler) {
    co_await Online();
    const auto attempt = std::make_shared<Attempt>(Attempt{path, _tree.Get(path), handler(_tree.Get(path)).Clone()});
    _openAttempts.push_back(attempt);
    co_await Yield();
    co_await Online();
    std::erase(_openAttempts, attempt);

    const Dynamic current = _tree.Get(path);
    Write(path, current == attempt->basis ? attempt->result : handler(current));
    co_await Yield();
}

void RealtimeDatabase::FailListeners(const std::string& path, const DatabaseError& error) {
    Runtime::Current().Post([this, path, error] { _failures(path, error); });
}

DataSnapshot RealtimeDatabase::Select(const Selection& selection) const {
    DataSnapshot snapshot{selection.path.substr(selection.path.rfind('/') + 1), _tree.Get(selection.path)};
    if (!snapshot.value.IsMap() || (selection.orderByChild.empty() && !selection.limitToLast)) return snapshot;

    const DynamicMap all = snapshot.value.AsMap();
    std::vector<DynamicMap::Entry> children(all.begin(), all.end());
    std::ranges::stable_sort(children, [&child = selection.orderByChild](const auto& a, const auto& b) {
        return CompareValues(MemberAt(a.second, child, '/'), MemberAt(b.second, child, '/')) < 0;
    });
    const std::size_t count = std::min(children.size(), selection.limitToLast.value_or(children.size()));
    snapshot.value = {};
    for (const auto& [key, child] : std::span(children).last(count)) snapshot.value.Set(key, child);
    return snapshot;
}

bool RealtimeDatabase::MayRead(const std::string& path) const {
    if (!Tree::IsWithin(path, "users")) return !path.empty();
    const auto user = _auth.CurrentUser();
    return user && Tree::IsWithin(path, "users/" + user->userId);
}

bool RealtimeDatabase::MayWrite(const std::string& path) const {
    const auto user = _auth.CurrentUser();
    if (!user || !MayRead(path) || Tree::IsWithin(path, "users/" + user->userId + "/profile")) return false;
    return Text::Contains(path, '/' + user->userId + '/');
}

void RealtimeDatabase::Write(const std::string& path, const Dynamic& value) {
    if (!MayWrite(path)) throw CloudException(DatabaseError::PermissionDenied, fmt::format("{}: {}", Denied, path));
    try {
        _tree.Set(path, value);
    } catch (const std::invalid_argument& error) {
        throw CloudException(DatabaseError::OperationFailed, error.what());
    }
}

} // namespace Orvak::Sandbox
