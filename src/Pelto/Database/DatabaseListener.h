#pragma once

#include "Pelto/Reactive/Observable.h"
#include "Platform/Cloud/Database.h"

namespace Orvak::Pelto {

class PeltoCore;

/// Listens to the value of one database node at a time, under the policy that all of the SDK shares: a database error
/// goes to `DatabaseErrorHandler`, and an exception from the handler is reported and ends in the fatal-error alert.
///
/// Nothing is heard once it is destroyed, so the handler of a member may capture `this`:
///
///     DatabaseListener _listener{_core, [this](const Platform::DataSnapshot& node) { Read(DataObject(node.value)); }};
class DatabaseListener final {
public:
    using Handler = std::function<void(const Platform::DataSnapshot&)>;
    /// An ignored snapshot reaches no handler and does not count as the first.
    enum class MissingNode { Deliver, Ignore };

    DatabaseListener(PeltoCore& core, Handler handler, MissingNode missingNode = MissingNode::Deliver);

    /// Moves the listener to that node, which is then delivered anew.
    void Listen(const Platform::DatabaseReference& reference);
    /// A path of the default database. The empty path only detaches.
    void Listen(const std::string& path);
    /// Moves the listener to the query's children: each is delivered now, and when it is added or changed.
    void ListenToChildren(const Platform::DatabaseQuery& query);
    /// Moves the listener whenever `path` changes, as a user's path does at sign-in. Replaces an earlier `Follow`.
    void Follow(const IObservable<std::string>& path);
    /// Detaches, and stops following.
    void Stop();

    /// Is called after the shared policy has dealt with a database error.
    void SetErrorHandler(std::function<void()> onError) { _onError = std::move(onError); }

    /// The node listened to, if any.
    const std::optional<Platform::DatabaseReference>& Reference() const { return _reference; }
    /// Ends when the handler has first returned without an exception, and stays so.
    Task<> WaitForFirstSnapshot() const { return _firstSnapshot.GetTask(); }

private:
    void Detach();
    void OnEvent(const Platform::DatabaseEvent& event) const;

    PeltoCore& _core;
    Handler _handler;
    std::function<void()> _onError;
    MissingNode _missingNode;
    TaskSource<> _firstSnapshot;
    std::optional<Platform::DatabaseReference> _reference;
    Platform::Listener _listener;
    Platform::Listener _childChangedListener;
    SubscriptionGroup _following;
};

} // namespace Orvak::Pelto
