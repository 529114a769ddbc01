/*
 * Keeps the player's public id, device details, wallets and push token, and moves game data
 * between accounts. What belongs to the profile is written to the database, while device details,
 * the push token and the wallet flag go to the ledger; ReadProfile joins the public id with the
 * device details. The public id doubles as the mark of an initialised player, so Initialise must
 * come first for a profile to count as such.
 */
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Cloud/Accounts.h"

#include <algorithm>
#include <tuple>

namespace Orvak::Sandbox {
namespace {

/// A player cashes out to a few of the catalogue's wallets, but the ids are the client's to choose, and every write of
/// the profile sends all of them to the game.
constexpr std::size_t MostUsedWallets = 32;

std::string DeviceInfoPath(const std::string& userId) {
    return PlayerPath(userId) + "/deviceInfo";
}

/// Keeps the wallets used last, and `latest` among them whatever the clock says.
void ForgetLeastRecentWallets(Tree& database, const std::string& userId, const std::string& latest = {}) {
    const std::string path = ProfilePath(userId) + "/usedWallets/";
    const std::vector<std::string> ids = database.Keys(path);
    if (ids.size() <= MostUsedWallets) return;
    // Tuples sort by their first member, and false comes before true, so the latest wallet ends up
    // last even if its time is the oldest. The others follow by last use, with the id breaking
    // ties.
    std::vector<std::tuple<bool, std::int64_t, std::string>> wallets;
    for (const std::string& id : ids)
        wallets.emplace_back(id == latest, database.Get(path + id + "/lastUsed").Int64Or(), id);
    std::ranges::sort(wallets);
    // The oldest stand in front: of 34 wallets, indexes 0 and 1 are removed. The early return
    // above keeps this subtraction from wrapping around.
    for (std::size_t index = 0; index < wallets.size() - MostUsedWallets; ++index)
        database.Remove(path + std::get<std::string>(wallets[index]));
}

bool IsNameTaken(const Backend& backend, const std::string& name) {
    const Tree& database = backend.state.database;
    return std::ranges::any_of(database.Keys("users"),
        [&](const std::string& userId) { return database.Get(ProfilePath(userId) + "/orvakId") == name; });
}

std::string NewPublicId(Backend& backend) {
    const Dynamic& words = Seed("PublicIds");
    std::string name = backend.random.Pick(words.At("first").AsList()).AsString();
    name += backend.random.Pick(words.At("second").AsList()).AsString();
    do {
        // A taken name is not drawn afresh but grows by another number: if FoxRun42 is taken,
        // FoxRun4217 may be tried next. Longer names leave ever more room, so the search does not
        // run dry.
        name += std::to_string(backend.random.Range(10, 100));
    } while (IsNameTaken(backend, name));
    return name;
}

Reply ReadProfile(Backend& backend, const Request& request) {
    const Dynamic publicId = backend.state.database.Get(ProfilePath(request.userId) + "/orvakId");
    DynamicMap profile{{"orvakId", publicId.StringOr()}, {"initialised", !publicId.IsNull()}};
    return Reply::Ok(profile.Merge(backend.state.ledger.Get(DeviceInfoPath(request.userId)).Entries()));
}

Reply Initialise(Backend& backend, const Request& request) {
    // Refreshed on every call, unlike the block below, which runs only while the player has no
    // public id.
    backend.state.ledger.Set(PlayerPath(request.userId) + "/hasWallet", request.Bool("hasWallet"));
    Tree& database = backend.state.database;
    const std::string profile = ProfilePath(request.userId);
    if (!database.Has(profile + "/orvakId")) {
        database.Set(profile + "/orvakId", NewPublicId(backend));
        database.Set(profile + "/playedGames/" + backend.game.gameId, true);
        database.SetIfMissing(backend.BankPath(request.userId) + "/createdAt", Backend::Now());
        // Raised last, so that its handlers find the public id, the played game and the bank's
        // creation time in place.
        backend.PlayerJoined(backend, request.userId);
    }
    return ReadProfile(backend, request);
}

Reply UpdateProfile(Backend& backend, const Request& request) {
    // ReadProfile merges this record into its answer, so the member names here are also those the
    // client reads.
    backend.state.ledger.Set(
        DeviceInfoPath(request.userId), DynamicMap{
                                            {"deviceLanguage", request.String("deviceLanguage", Request::LongestText)},
                                            {"installationId", request.String("installationId", Request::LongestText)},
                                            {"timeZoneOffset", request.Int("timeZoneOffset")},
                                        });
    return Reply::Ok();
}

Reply UpdateUsedWallet(Backend& backend, const Request& request) {
    const std::string& type = request.String("walletType");
    if (type != "lnurl" && type != "lnaddress" && type != "lninvoice") Refuse(400, "Unknown wallet type");
    DynamicMap wallet{{"type", type}, {"lastUsed", Backend::Now()}};
    // Only this type keeps an address; for the other two, one sent along is ignored.
    if (type == "lnaddress") wallet.Set("lightningAddress", request.String("lightningAddress", Request::LongestText));
    const std::string& id = request.Id("walletId");
    backend.state.database.Set(ProfilePath(request.userId) + "/usedWallets/" + id, wallet);
    ForgetLeastRecentWallets(backend.state.database, request.userId, id);
    return Reply::Ok();
}

Reply UpdatePushToken(Backend& backend, const Request& request) {
    backend.state.ledger.Set(
        PlayerPath(request.userId) + "/pushToken", request.String("fcmToken", Request::LongestText));
    return Reply::Ok();
}

Reply HasExistingData(Backend& backend, const Request& request) {
    const std::string save = fmt::format("users/{}/games/{}/account/save", request.userId, request.Parameter("gameId"));
    // Looks for the same save that MergeAccounts protects, so a client can ask first whether a
    // merge would need to overwrite.
    return Reply::Ok(DynamicMap{{"hasExistingData", backend.state.database.Has(save)}});
}

/// Moves the earlier player's data of this game to the caller, who must prove to be both.
Reply MergeAccounts(Backend& backend, const Request& request) {
    const std::string& previous = request.Id("previousUserId");
    // The request's own user is the caller; this second token proves that the caller also holds
    // the earlier account.
    if (backend.accounts.VerifyIdToken(request.String("previousBearerToken")) != previous) Refuse(401, "Unauthorized");
    const bool overwrite = request.Bool("overwriteExistingData");

    Tree& database = backend.state.database;
    const std::string from = fmt::format("users/{}/games/{}", previous, backend.game.gameId);
    const std::string to = fmt::format("users/{}/games/{}", request.userId, backend.game.gameId);
    // Equal paths must not count as a move, because the removal below would then delete the data
    // just written. Without permission to overwrite, an existing save of the caller blocks the
    // move, and the reply says merged is false.
    const bool moves = from != to && database.Has(from) && (overwrite || !database.Has(to + "/account/save"));
    if (moves) {
        database.Set(to, database.Get(from));
        database.Remove(from);
    }
    return Reply::Ok(DynamicMap{{"merged", moves}});
}

} // namespace

// Trims the stored wallets once before the routes are added. No latest wallet is named here, so
// the last use alone decides which ones stay.
void AddProfiles(Backend& backend) {
    // Earlier builds kept every wallet.
    for (const std::string& userId : backend.state.database.Keys("users"))
        ForgetLeastRecentWallets(backend.state.database, userId);
    backend.Route("GET", "/api/v0/user/profile", ReadProfile);
    backend.Route("POST", "/api/v0/user/profile/initialise", Initialise);
    backend.Route("POST", "/api/v0/user/profile/update", UpdateProfile);
    backend.Route("POST", "/api/v0/user/wallet/update", UpdateUsedWallet);
    backend.Route("PUT", "/api/v0/fcm-token-update", UpdatePushToken);
    backend.Route("GET", "/api/v0/has-existing-pelto-account", HasExistingData);
    backend.Route("PUT", "/api/v0/merge-pelto-accounts", MergeAccounts);
}

} // namespace Orvak::Sandbox
