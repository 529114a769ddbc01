#pragma once

#include <cstdint>
#include <string>

namespace Orvak::Sandbox {

class Backend;

/// The id of this game's running draw: "velmora-2030-01-15". A draw lasts one UTC day.
std::string CurrentEventId(const Backend& backend);

/// Where both the default database and the document store keep that draw.
inline std::string EventPath(const std::string& eventId) {
    return "events/" + eventId;
}

/// Enters the player's tickets into the running draw, and returns all that they have in it.
std::int64_t CreditTickets(Backend& backend, const std::string& userId, std::int64_t tickets);

/// Keeps a draw running for another of the maker's games. Nobody here plays it, so it is never settled.
void KeepDrawRunning(Backend& backend, const std::string& gameId);

} // namespace Orvak::Sandbox
