#include "Base/Runtime.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Backend/Features/Draws.h"

#include <functional>

namespace Orvak::Sandbox {
namespace {

/// Depends on the run's seed and the key alone, so that it takes nothing from the luck of other features.
Random LuckOf(const std::string& key) {
    return Random(Runtime::Current().Options().seed ^ Random(std::hash<std::string>{}(key)).Next());
}

/// A new player of the sandbox has played some of the maker's other games already.
void MarkPlayed(Backend& backend, const std::string& userId) {
    for (const auto& [gameId, game] : Seed("SisterGames").Entries()) {
        if (game["played"].BoolOr()) backend.state.database.Set(ProfilePath(userId) + "/playedGames/" + gameId, true);
    }
}

/// Those who play a game there collect tickets in each of its draws, once a day.
void EnterPlayers(Backend& backend, const std::string& gameId, const Dynamic& game) {
    Tree& database = backend.state.database;
    const std::string eventId = database.Get("prizeDraws/" + gameId + "/0/id").StringOr();
    if (eventId.empty()) return;
    for (const std::string& userId : database.Keys("users")) {
        if (!database.Get(ProfilePath(userId) + "/playedGames/" + gameId).BoolOr()) continue;
        const std::string entry = (eventId + '/').append(userId);
        if (!backend.IsFirstTime("sisterGameTickets", entry)) continue;
        Random luck = LuckOf(entry);
        const int tickets = luck.Range(game.At("minTickets").AsInt(), game.At("maxTickets").AsInt() + 1);
        database.Set(EventPath(eventId) + "/entries/" + userId + "/score", tickets);
        database.Add(EventPath(eventId) + "/stats/players", 1);
        database.Add(EventPath(eventId) + "/stats/scoreSum", tickets);
    }
}

} // namespace

/// The maker's other games, each with a draw of its own, in which the sandbox's players hold tickets.
void AddSisterGames(Backend& backend) {
    for (const auto& [gameId, game] : Seed("SisterGames").Entries()) KeepDrawRunning(backend, gameId);
    backend.PlayerJoined.Add(MarkPlayed);
    backend.ClockMoved.Add([](Backend& moved) {
        for (const auto& [gameId, game] : Seed("SisterGames").Entries()) {
            if (game["played"].BoolOr()) EnterPlayers(moved, gameId, game);
        }
    });
}

} // namespace Orvak::Sandbox
