/*
 * Replaces the snapshot and its mirror together, and raises the event last, so that handlers find
 * both renewed.
 */
#include "Pelto/Account/CloudSave.h"

#include "Pelto/Account/CloudObject.h"
#include "Pelto/Core/OLog.h"

namespace Orvak::Pelto::Account {

std::optional<Platform::DatabaseReference> CloudSave::Reference() const {
    if (!_reference) OLog::Error("Tried to access non-assigned cloud save reference");
    return _reference;
}

void CloudSave::UpdateSnapshot(const DataObject& snapshot) {
    _snapshot = snapshot;
    // A mirror fetched earlier keeps its older record, so fetch it again after each change.
    _saveDataObject = CloudObject::Create(snapshot.RawDictionary(), Reference());
    OnChanged(snapshot);
}

} // namespace Orvak::Pelto::Account
