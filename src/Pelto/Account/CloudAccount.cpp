/*
 * Follows the signed-in user's account node and spreads each snapshot of it. A new user path moves
 * the listener and the save's reference; a snapshot renews the local data, then the observed
 * value, then the save. Transactions work on the database's value and leave the local data alone.
 */
#include "Pelto/Account/CloudAccount.h"

#include "Pelto/Auth/UserWrapper.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/WorksInProgress.h"
#include "Pelto/PeltoCore.h"

namespace Orvak::Pelto::Account {

CloudAccount::CloudAccount(PeltoCore& core)
    : _core(core), _listener(core, [this](const Platform::DataSnapshot& node) { OnSnapshot(node); }) {}

void CloudAccount::SetupDatabaseReference(const Auth::UserWrapper& user) {
    // Ends the earlier subscription first, or the previous user's path could still move the
    // listener.
    _subscriptions.Terminate();
    user.UserPath("games/" + _core.PeltoConfig().gameId + "/account")
        .DistinctUntilChanged()
        .Subscribe([this](const std::string& path) { ListenTo(path); })
        .AddTo(_subscriptions);
}

std::optional<Platform::DatabaseReference> CloudAccount::Reference() const {
    if (!_listener.Reference()) OLog::Error("Tried to access non-assigned cloud account reference");
    return _listener.Reference();
}

Task<> CloudAccount::RunTransaction(Transaction transaction, std::string workLabel) {
    // Lives in the coroutine's frame, so the work counts as in progress until the transaction ends
    // or throws.
    const ScopedWork work(_core.WorksInProgress(), std::move(workLabel));
    const auto reference = Reference();
    if (!reference) throw std::runtime_error("No account is signed in");

    co_await reference->RunTransaction([transaction](const Dynamic& current) -> Dynamic {
        // The function works on a copy, so that nothing it changed before declining reaches the database.
        AccountData account{DataObject(current.Clone())};
        return transaction(account) ? account.RawData() : current;
    });
}

void CloudAccount::ListenTo(const std::string& path) {
    _listener.Listen(path);
    // Without a reference the save keeps the node it had.
    if (const auto& account = _listener.Reference()) _cloudSave.SetupDatabaseReference(account->Child("save"));
}

void CloudAccount::OnSnapshot(const Platform::DataSnapshot& node) {
    // Renewed before the value is assigned, so that an observer who then reads LocalData finds the
    // same state.
    _localData = AccountData(DataObject(node.value));
    _snapshot.SetValue(AccountSnapshot(_localData));
    _cloudSave.UpdateSnapshot(_localData.SaveDataObject());
}

} // namespace Orvak::Pelto::Account
