#pragma once

#include "Base/Random.h"
#include "Sandbox/Backend/Reply.h"
#include "Sandbox/Backend/Request.h"
#include "Sandbox/Seed.h"
#include "Sandbox/Settings.h"
#include "Sandbox/State/State.h"

#include <fmt/format.h>

namespace Orvak::Sandbox {

class Accounts;

/// The web services, and all that a feature of them works with. Everything runs on the main thread, and each request
/// and each hook is one transaction: if it throws or refuses, it has changed nothing.
///
///     Reply Greet(Backend& backend, const Request& request) {
///         backend.state.database.Set(ProfilePath(request.userId) + "/greeting", request.String("text"));
///         return Reply::Ok();
///     }
///     void AddGreetings(Backend& backend) { backend.Route("POST", "/api/v0/greet", Greet); }
class Backend final {
public:
    using Handler = std::function<Reply(Backend&, const Request&)>;

    State& state;
    Accounts& accounts;
    const Registration game;
    /// The base of every service's address.
    const std::string address;
    /// Apart from the game's generator, so that a request never changes what the board does.
    Random random;

    /// The time is up for whatever rolls over by the clock: raised at the start, every second and before each request.
    Event<Backend&> ClockMoved;
    /// Raised when a player's profile has been made, with the player's id.
    Event<Backend&, const std::string&> PlayerJoined;
    /// Raised before "users/<id>" and the ledger's "players/<id>" go, for data that is kept elsewhere.
    Event<Backend&, const std::string&> PlayerDeleted;

    Backend(State& state, Accounts& accounts, Registration game, std::string address);

    /// A route for signed-in players. A step "{name}" of the pattern becomes a parameter of the request.
    void Route(std::string method, std::string_view pattern, Handler handler);
    /// A route that needs no token.
    void PublicRoute(std::string method, std::string_view pattern, Handler handler);

    /// Starts the clock's hook, once the features are in place.
    void Start();
    Reply Handle(Request request);

    /// True only the first time that it is asked about this key, which may be any text. Clients repeat requests, so
    /// every credit and debit sits behind this or `Once`.
    bool IsFirstTime(std::string_view scope, std::string_view key);
    /// Makes the next `IsFirstTime` of this key true again, for work that did not take place after all.
    void Forget(std::string_view scope, std::string_view key);
    /// Runs `work` the first time, and gives its result again on each repeat of the key.
    Dynamic Once(std::string_view scope, std::string_view key, const std::function<Dynamic()>& work);

    /// The calendar in Unix milliseconds, which is how records hold dates. Documents hold a `DateTime`.
    [[nodiscard]] static std::int64_t Now() { return ToUnixMilliseconds(Clock::UtcNow()); }
    /// Where "Images/Sandbox/<name>.svg" is served as a PNG file.
    [[nodiscard]] std::string PictureUrl(std::string_view name) const;
    [[nodiscard]] std::string BankPath(const std::string& userId) const;
    [[nodiscard]] std::string SettingsPath() const { return "games/" + game.gameId + "/settings"; }

private:
    struct Endpoint {
        std::string method;
        std::vector<std::string> steps;
        bool isPublic;
        Handler handler;
    };

    Reply Dispatch(Request& request);
    void Authenticate(Request& request) const;
    void ReadBody(Request& request) const;
    void RollOver();
    void Tick();

    std::vector<Endpoint> _endpoints;
    Connection _deletions;
};

inline std::string ProfilePath(const std::string& userId) {
    return "users/" + userId + "/profile";
}

/// The ledger's node for what is known about a player but hidden from clients.
inline std::string PlayerPath(const std::string& userId) {
    return "players/" + userId;
}

} // namespace Orvak::Sandbox
