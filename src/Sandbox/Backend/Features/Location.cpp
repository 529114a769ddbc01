/*
 * Answers where the player is and stores the location that the client reports. The two routes
 * share no data: LookUp lays the ledger's entry over the seed, while UpdateLocation writes to the
 * player's profile in the database, so a reported location does not change what LookUp returns.
 */
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"

namespace Orvak::Sandbox {
namespace {

/// The ledger's "location" moves the player somewhere else.
Reply LookUp(Backend& backend, const Request& /*request*/) {
    return Reply::Ok(Overlaid(Seed("Location"), backend.state.ledger.Get("location")));
}

Reply UpdateLocation(Backend& backend, const Request& request) {
    backend.state.database.Set(ProfilePath(request.userId) + "/location",
        DynamicMap{
            {"countryCode", request.String("countryCode", Request::LongestText)},
            {"region", request.String("region", Request::LongestText)},
            {"locationTimestamp", Backend::Now()},
        });
    return Reply::Ok();
}

} // namespace

void AddLocation(Backend& backend) {
    backend.Route("GET", "/getIP", LookUp);
    backend.Route("POST", "/api/v0/user/location/update", UpdateLocation);
}

} // namespace Orvak::Sandbox
