/*
 * Takes each request through routing, sign-in, body parsing and its handler within one state
 * transaction, and turns what is thrown into a reply. The clock's hook runs beforehand in a
 * transaction of its own, so what it changed stays when the request is refused. Work that must not
 * be repeated leaves an entry in the ledger under a hashed key.
 */
#include "Sandbox/Backend/Backend.h"

#include "Base/Crypto.h"
#include "Base/Json.h"
#include "Base/Runtime.h"
#include "Base/Text.h"
#include "Sandbox/Cloud/Accounts.h"
#include "Sandbox/State/TimedJson.h"

namespace Orvak::Sandbox {
namespace {

using Parameters = std::map<std::string, std::string>;

// Pattern "users/{id}" matches "users/42" with id = "42". A match without parameters gives an
// empty map, which is not the same as no match.
std::optional<Parameters> Match(const std::vector<std::string>& pattern, const std::vector<std::string>& steps) {
    if (pattern.size() != steps.size()) return std::nullopt;
    Parameters parameters;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (pattern[i].starts_with('{')) {
            parameters[Text::Trim(pattern[i], "{}")] = steps[i];
        } else if (pattern[i] != steps[i]) {
            return std::nullopt;
        }
    }
    return parameters;
}

// The hash makes one path step of any key, even of one that contains slashes.
std::string OncePath(std::string_view scope, std::string_view key) {
    return fmt::format("once/{}/{}", scope, Crypto::ToHex(Crypto::Sha256(key)));
}

/// Differs from one start to the next, so that a seed repeats a whole history rather than each run's luck.
std::uint64_t SeedForThisStart(State& state) {
    const auto start = static_cast<std::uint64_t>(state.ledger.Add("starts", 1));
    return Random(Runtime::Current().Options().seed).Next() ^ Random(~start).Next();
}

} // namespace

// `_deletions` is the last member, so it is connected after `PlayerDeleted` exists and is
// destroyed before it.
Backend::Backend(State& state, Accounts& accounts, Registration game, std::string address)
    : state(state),
      accounts(accounts),
      game(std::move(game)),
      address(std::move(address)),
      random(SeedForThisStart(state)),
      _deletions(accounts.Deleted.Connect([this](const std::string& userId) { PlayerDeleted(*this, userId); })) {}

void Backend::Route(std::string method, std::string_view pattern, Handler handler) {
    _endpoints.push_back({std::move(method), Text::SplitNonEmpty(pattern, '/'), false, std::move(handler)});
}

void Backend::PublicRoute(std::string method, std::string_view pattern, Handler handler) {
    Route(std::move(method), pattern, std::move(handler));
    _endpoints.back().isPublic = true;
}

void Backend::Start() {
    Tick();
}

// The handlers for exceptions stand outside `Transact`, so an exception has to leave the
// transaction before it becomes a reply. A `DynamicError` counts as the client's mistake and its
// text is sent back; other failures are logged and answered without details.
Reply Backend::Handle(Request request) {
    RollOver();
    try {
        Reply reply;
        state.Transact([&] { reply = Dispatch(request); });
        return reply;
    } catch (const Refusal& refusal) {
        return refusal.reply;
    } catch (const DynamicError& error) {
        Log::Warning("Sandbox: {} was refused: {}", request.path, error.what());
        return Reply::Envelope(400, 400, error.what());
    } catch (const std::exception& error) {
        Log::Exception(fmt::format("Sandbox: {} failed: {}", request.path, error.what()));
        return Reply::Envelope(500, 500, "Internal error");
    }
}

// The first matching endpoint wins, so a fixed path must be registered before a pattern that also
// fits it. Path parameters overwrite request parameters of the same name. Authentication precedes
// the body, so a bad token gives 401 even when the body is malformed.
Reply Backend::Dispatch(Request& request) {
    const auto steps = Text::SplitNonEmpty(request.path, '/');
    for (const Endpoint& endpoint : _endpoints) {
        const auto parameters = endpoint.method == request.method ? Match(endpoint.steps, steps) : std::nullopt;
        if (!parameters) continue;
        for (const auto& [name, value] : *parameters) request.parameters[name] = value;
        if (!endpoint.isPublic) Authenticate(request);
        ReadBody(request);
        return endpoint.handler(*this, request);
    }
    Refuse(404, "No such endpoint");
}

void Backend::Authenticate(Request& request) const {
    const auto userId = accounts.VerifyIdToken(request.BearerToken());
    if (!userId) Refuse(401, "Unauthorized");
    request.userId = *userId;
}

void Backend::ReadBody(Request& request) const {
    if (request.text.empty()) return;
    // Text that cannot be parsed becomes null and fails the map test, so it gets the same refusal
    // as a JSON list.
    request.body = Json::TryParse(request.text).value_or(Dynamic());
    if (!request.body.IsMap()) Refuse(400, "The body must be a JSON object");
    if (request.body.Has("gameId") && request.String("gameId") != game.gameId) Refuse(400, "Unknown game");
}

void Backend::RollOver() {
    Guarded([this] { state.Transact([this] { ClockMoved(*this); }); });
}

void Backend::Tick() {
    RollOver();
    Runtime::Current().SetTimer(std::chrono::seconds(1), [this] { Tick(); });
}

// Only the presence of the entry counts. It is written within the caller's transaction, so a
// request that is refused later leaves the key unused.
bool Backend::IsFirstTime(std::string_view scope, std::string_view key) {
    const std::string path = OncePath(scope, key);
    if (state.ledger.Has(path)) return false;
    state.ledger.Set(path, "null");
    return true;
}

void Backend::Forget(std::string_view scope, std::string_view key) {
    state.ledger.Remove(OncePath(scope, key));
}

// If `work` throws, nothing is stored and the next call runs it again. The first call also returns
// the parsed text, so that it gives the same as a repeat. A key must not be shared with
// `IsFirstTime` in the same scope: its entry would be found here and `work` would not run.
Dynamic Backend::Once(std::string_view scope, std::string_view key, const std::function<Dynamic()>& work) {
    // As text, the result keeps its order and its empty members.
    const std::string path = OncePath(scope, key);
    if (!state.ledger.Has(path)) state.ledger.Set(path, TimedJson::Write(work()));
    return TimedJson::Parse(state.ledger.Get(path).AsString());
}

std::string Backend::PictureUrl(std::string_view name) const {
    return fmt::format("{}/pictures/{}.png", address, name);
}

std::string Backend::BankPath(const std::string& userId) const {
    return fmt::format("users/{}/games/{}/account/bank", userId, game.gameId);
}

} // namespace Orvak::Sandbox
