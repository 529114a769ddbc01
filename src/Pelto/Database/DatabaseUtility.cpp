/*
 * Hands out the root references of the two databases, switches the default one offline and online,
 * and decides what a database error leads to. Handle asks IsFatal first, and only fatal errors
 * reach the player.
 */
#include "Pelto/Database/DatabaseUtility.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Services.h"

namespace Orvak::Pelto {

namespace {

constexpr const char* EsportsDatabaseUrl = "https://esports.db.orvak.example";

} // namespace

Platform::DatabaseReference DatabaseUtility::DefaultDatabaseRootReference() {
    return Platform::Current().cloud.Database().Root();
}

Platform::DatabaseReference DatabaseUtility::EsportsDatabaseRootReference(Platform::ICloudApp& app) {
    return app.Database(EsportsDatabaseUrl).Root();
}

// Only the default database is taken offline; the one behind EsportsDatabaseRootReference is not
// touched here.
void DatabaseUtility::StopObservingDatabase() {
    Platform::Current().cloud.Database().GoOffline();
}

void DatabaseUtility::ResumeObservingDatabase() {
    Platform::Current().cloud.Database().GoOnline();
}

bool DatabaseErrorHandler::IsFatal(const Platform::DatabaseError& error) {
    // Any code other than these two is fatal, so a newly added code raises the alert unless it is
    // excluded here.
    return error.code != Platform::DatabaseError::NetworkError && error.code != Platform::DatabaseError::Disconnected;
}

void DatabaseErrorHandler::Handle(const Platform::DatabaseError& error, PeltoCore& core) {
    if (!IsFatal(error)) {
        OLog::Error(error.message);
        return;
    }
    // An empty message is replaced by a translated one, so that neither the report nor the alert
    // is blank.
    const std::string message = error.message.empty() ? Tr("database.no_error_message") : error.message;
    PeltoAnalytics::ReportUnexpectedState(message);
    core.ShowFatalError(message);
}

} // namespace Orvak::Pelto
