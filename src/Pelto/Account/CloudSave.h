#pragma once

#include "Base/Event.h"
#include "Pelto/Core/DataObject.h"
#include "Platform/Cloud/Database.h"

namespace Orvak::Pelto::Account {

/// The game's free-form part of the account.
class CloudSave final {
public:
    using ChangedCallback = Event<const DataObject&>::Callback;

    /// Raised after every change of the account, wherever in it, and for the echo of the game's own writes too.
    Event<const DataObject&> OnChanged;

    /// Nothing before the first snapshot.
    [[nodiscard]] const std::optional<DataObject>& Snapshot() const { return _snapshot; }
    /// A write-through mirror of the latest snapshot; null before the first.
    [[nodiscard]] std::shared_ptr<IDataObject> SaveDataObject() const { return _saveDataObject; }
    /// The node under which the game writes single fields. Logs an error while there is none.
    [[nodiscard]] std::optional<Platform::DatabaseReference> Reference() const;

    void SetupDatabaseReference(Platform::DatabaseReference reference) { _reference = std::move(reference); }
    void UpdateSnapshot(const DataObject& snapshot);

private:
    std::optional<DataObject> _snapshot;
    std::shared_ptr<IDataObject> _saveDataObject;
    std::optional<Platform::DatabaseReference> _reference;
};

} // namespace Orvak::Pelto::Account
