/*
 * Attaches to a database node or to a query's children and passes each snapshot to one handler.
 * Follow feeds path changes into Listen, which swaps the attachment. All events meet in OnEvent,
 * which sorts out errors and missing nodes before the handler runs.
 */
#include "Pelto/Database/DatabaseListener.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Database/DatabaseUtility.h"
#include "Pelto/PeltoCore.h"

namespace Orvak::Pelto {

DatabaseListener::DatabaseListener(PeltoCore& core, Handler handler, MissingNode missingNode)
    : _core(core), _handler(std::move(handler)), _missingNode(missingNode) {}

void DatabaseListener::Listen(const Platform::DatabaseReference& reference) {
    // Left over if the listener was on children before; without this, their changes would still
    // reach the handler.
    _childChangedListener.Stop();
    _reference = reference;
    _listener = _reference->OnValue([this](const Platform::DatabaseEvent& event) { OnEvent(event); });
}

void DatabaseListener::Listen(const std::string& path) {
    if (path.empty()) {
        Detach();
    } else {
        Listen(DatabaseUtility::DefaultDatabaseRootReference().Child(path));
    }
}

void DatabaseListener::ListenToChildren(const Platform::DatabaseQuery& query) {
    const auto hear = [this](const Platform::DatabaseEvent& event) { OnEvent(event); };
    // Both kinds of event share one handler, which gets a single child each time and is not told
    // which kind it was.
    _listener = query.OnChildAdded(hear);
    _childChangedListener = query.OnChildChanged(hear);
    // A query is not a single node, so Reference() is empty in this mode.
    _reference.reset();
}

void DatabaseListener::Follow(const IObservable<std::string>& path) {
    _following.Terminate();
    // A repeated path does not attach again. An empty one, as when nobody is signed in, detaches
    // but keeps following, so the next path attaches.
    path.DistinctUntilChanged().Subscribe([this](const std::string& current) { Listen(current); }).AddTo(_following);
}

void DatabaseListener::Stop() {
    // Ended before detaching, so that no later path can attach the listener again.
    _following.Terminate();
    Detach();
}

void DatabaseListener::Detach() {
    _listener.Stop();
    _childChangedListener.Stop();
    _reference.reset();
}

void DatabaseListener::OnEvent(const Platform::DatabaseEvent& event) const {
    if (event.error) {
        DatabaseErrorHandler::Handle(*event.error, _core);
        if (_onError) _onError();
        return;
    }
    if (!event.snapshot.Exists() && _missingNode == MissingNode::Ignore) return;

    // The handler may destroy this listener, so nothing below touches a member.
    PeltoCore& core = _core;
    // Copied because the handler may destroy the member while it is running.
    const Handler handler = _handler;
    const TaskSource<> firstSnapshot = _firstSnapshot;
    try {
        handler(event.snapshot);
        // Reached only if the handler did not throw. After a failure the waiting task stays open
        // until a later snapshot succeeds.
        firstSnapshot.TrySetResult();
    } catch (const std::exception& error) {
        core.ShowFatalError(error.what());
        PeltoAnalytics::LogException(error);
    }
}

} // namespace Orvak::Pelto
