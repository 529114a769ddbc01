#pragma once

#include "Platform/Cloud/Database.h"

namespace Orvak::Platform {
class ICloudApp;
}

namespace Orvak::Pelto {

class PeltoCore;

namespace DatabaseUtility {

Platform::DatabaseReference DefaultDatabaseRootReference();
/// The second database, which holds inventories, duels, leagues and their bank.
Platform::DatabaseReference EsportsDatabaseRootReference(Platform::ICloudApp& app);
/// Takes the default database offline, which silences its listeners.
void StopObservingDatabase();
/// Brings it back, with its listeners and the writes that have waited.
void ResumeObservingDatabase();

} // namespace DatabaseUtility

/// The one policy for an error that a database listener hears.
namespace DatabaseErrorHandler {

/// A lost connection is not: the database reconnects by itself.
bool IsFatal(const Platform::DatabaseError& error);
/// Reports a fatal error and shows it in the fatal-error alert; only logs any other.
void Handle(const Platform::DatabaseError& error, PeltoCore& core);

} // namespace DatabaseErrorHandler

} // namespace Orvak::Pelto
