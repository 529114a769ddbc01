#pragma once

#include "Pelto/Account/CloudSave.h"
#include "Pelto/Account/Models/AccountData.h"
#include "Pelto/Database/DatabaseListener.h"
#include "Pelto/Reactive/Variable.h"

namespace Orvak::Pelto::Auth {
class UserWrapper;
}

namespace Orvak::Pelto::Account {

/// The player's record for this game: the bank and the save. After a sign-out it keeps what it last heard.
class CloudAccount final {
public:
    /// Changes the account that it is given, and says whether to commit. It may be called several times, each time
    /// with a fresh copy, so it must depend on nothing else that changes.
    using Transaction = std::function<bool(AccountData&)>;

    explicit CloudAccount(PeltoCore& core);

    /// Follows the user from now on. A second call replaces the first.
    void SetupDatabaseReference(const Auth::UserWrapper& user);
    [[nodiscard]] Task<> WaitForFirstSnapshot() const { return _listener.WaitForFirstSnapshot(); }

    /// Assigned at every snapshot, also when nothing changed.
    [[nodiscard]] IReadableData<AccountSnapshot> Snapshot() const { return _snapshot; }
    /// An empty account before the first snapshot. Each snapshot replaces it, so keep no reference into it.
    [[nodiscard]] AccountData& LocalData() { return _localData; }
    [[nodiscard]] const AccountData& LocalData() const { return _localData; }

    [[nodiscard]] Account::CloudSave& CloudSave() { return _cloudSave; }
    [[nodiscard]] std::shared_ptr<IDataObject> SaveDataObject() const { return _cloudSave.SaveDataObject(); }
    /// Logs an error while there is none.
    [[nodiscard]] std::optional<Platform::DatabaseReference> Reference() const;

    /// The only way to change the bank. What is committed comes back as a snapshot.
    Task<> RunTransaction(Transaction transaction, std::string workLabel = {});

private:
    void ListenTo(const std::string& path);
    void OnSnapshot(const Platform::DataSnapshot& node);

    PeltoCore& _core;
    Variable<AccountSnapshot> _snapshot;
    AccountData _localData;
    Account::CloudSave _cloudSave;
    DatabaseListener _listener;
    SubscriptionGroup _subscriptions;
};

} // namespace Orvak::Pelto::Account
