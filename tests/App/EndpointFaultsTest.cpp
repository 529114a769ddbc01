/*
 * Spoils the reply of one endpoint at a time and checks how the game's call ends, how often it was
 * sent, and that input and the busy indicator are released. A table pairs each path with a call
 * and its expected outcomes, and Observe runs one such call with or without a fault. Where a call
 * moves a balance, a clean run first measures the step, and runs with a repeated request must then
 * move it equally far. The last test checks the same for a duel's entry fee.
 */
#include "Base/Crypto.h"
#include "Base/Json.h"
#include "Pelto/Account/AccountService.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Avatar/AvatarUtility.h"
#include "Pelto/Betting/Utility/BettingUtility.h"
#include "Pelto/Core/BootupAppChecker.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Core/WorksInProgress.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/Esports/EsportsUtility.h"
#include "Pelto/League/Utility/LeagueUtility.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Service/DiscordVerifyService.h"
#include "Pelto/Service/NostrService.h"
#include "Pelto/Service/PlayerLocationService.h"
#include "Pelto/Service/ReferralService.h"
#include "Pelto/Service/ScoreService.h"
#include "Pelto/Shop/BankService.h"
#include "Pelto/Shop/ShopUtility.h"
#include "Sandbox/Backend/Backend.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto {
namespace {

using namespace testing;
using Product = std::string;
using Sandbox::Backend;

/// How a call ends when its reply is spoiled.
enum class Outcome {
    Retry,    ///< It is sent again, and the second answer stands.
    Fallback, ///< It yields its empty value.
    Ignored,  ///< It ends as if nothing had gone wrong: the reply is not read.
    Error,    ///< It fails, for its caller to tell the player.
};

const char* Name(Outcome outcome) {
    // There is no default case, so a compiler can warn when a new outcome is left without a name.
    switch (outcome) {
    case Outcome::Retry: return "a retry";
    case Outcome::Fallback: return "a fallback";
    case Outcome::Ignored: return "an ignored body";
    case Outcome::Error: return "an error";
    }
    return "?";
}

/// A busy server (503) and one asked too often (429) did nothing with the request: they are met as a lost reply is.
enum class Fault { LostReply, Busy, TooMany, ServerError, EmptyBody, WrongShape };

// Listed by hand: a fault added to the enum is not tried until it stands here too.
constexpr std::array Faults{
    Fault::LostReply, Fault::Busy, Fault::TooMany, Fault::ServerError, Fault::EmptyBody, Fault::WrongShape};
// The faults after which a call that is not silent must be sent again. The test takes both the
// expected outcome and the expected number of requests from this list.
constexpr std::array Repeated{Fault::LostReply, Fault::Busy, Fault::TooMany};

const char* Name(Fault fault) {
    switch (fault) {
    case Fault::LostReply: return "lost reply";
    case Fault::Busy: return "503";
    case Fault::TooMany: return "429";
    case Fault::ServerError: return "500";
    case Fault::EmptyBody: return "empty body";
    case Fault::WrongShape: return "wrong shape";
    }
    return "?";
}

/// True when the call yields a value of its own, false when it yields its empty one.
using Call = std::function<Task<bool>()>;

// For calls without a result. Coming back at all counts as a value, so such a call can show up as
// ignored, retried or failed, but never as a fallback.
Task<bool> Ended(Task<> call) {
    co_await std::move(call);
    co_return true;
}

// An empty optional becomes false, which Observe reports as a fallback.
template <class T>
Task<bool> Found(Task<std::optional<T>> call) {
    co_return (co_await std::move(call)).has_value();
}

// Drops the result without looking at it, so even an empty value counts as one. Use Found where
// the difference matters.
template <class T>
Task<bool> Yielded(Task<T> call) {
    co_await std::move(call);
    co_return true;
}

struct Score final : ScoreService::IScoreData {
    Score() { tickets = 3; }
};

/// A balance that the call changes, read from the sandbox.
using Balance = std::function<std::int64_t()>;

// `path` must be the endpoint that `call` reaches: the fault is set up for it, and the requests
// are counted by it.
struct Case {
    std::string_view path;
    Call call;
    /// For a 500, an empty body and a body of the wrong shape; a lost reply, a 503 and a 429 are always retried unless
    /// `silent`.
    Outcome serverError, emptyBody, wrongShape;
    // A silent call is sent once whatever the fault. After a lost reply, a 503 or a 429 it must
    // then end as `serverError` says.
    bool silent = false;
    /// For a credit or a debit: a retry after a lost reply or a refusal must move it as far as one clean call does.
    Balance balance;
};

/// A receipt as the phone's store hands it over.
std::string Receipt(const std::string& purchaseToken) {
    // Each layer is written to text before it goes into the next, so the purchase token lies in
    // JSON within JSON within JSON, and a reader has to parse three times to reach it.
    const std::string json = Json::Write(DynamicMap{{"purchaseToken", purchaseToken}});
    return Json::Write(DynamicMap{{"Payload", Json::Write(DynamicMap{{"json", json}})}});
}

/// Deals a round and finishes it with a score.
Task<bool> PlayRound() {
    // The round is started through another endpoint, so a fault set for "/user/finish-round"
    // leaves the start alone, and each call has a fresh round to finish.
    const PeltoSDK& sdk = PeltoSDK::Instance();
    const auto start = co_await sdk.Services().EsportsService().RequestStartRound({});
    co_return (co_await Esports::EsportsUtility::RequestFinishRound(
                   sdk.Core(), start.RoundId, {"shot"}, DynamicMap{{"score", 900}}))
        .has_value();
}

class EndpointFaultsTest : public Testing::SignedInFixture {
protected:
    static std::string Token() { return Await(Core().AuthControl().FetchBearerToken()); }

    // Sets up one fault for the path. It has to be called before the request goes out, and it
    // spoils a single reply, so a repeated request gets the real answer.
    static void Spoil(Fault fault, std::string_view path) {
        Sandbox::Network& network = World().network;
        switch (fault) {
        case Fault::LostReply: return network.LoseReply(std::string(path));
        case Fault::Busy:
            return network.ReplyOnce(std::string(path), 503, R"({"status": 503, "msg": "Too many requests at once"})");
        case Fault::TooMany: return network.ReplyOnce(std::string(path), 429, R"({"status": 429, "msg": "Slow down"})");
        case Fault::ServerError:
            return network.ReplyOnce(std::string(path), 500, R"({"status": 500, "msg": "Internal server error"})");
        case Fault::EmptyBody: return network.ReplyOnce(std::string(path), 200, "");
        case Fault::WrongShape:
            // This is valid JSON that reports success, but it has a list where a record belongs,
            // so only the reading of the data can stumble over it.
            return network.ReplyOnce(std::string(path), 200, R"({"status": 200, "data": ["not", "a", "record"]})");
        }
    }

    /// What the call came to, and whether the game is still there to be used.
    Outcome Observe(const Case& each, std::optional<Fault> fault, std::size_t& sent) {
        // Earlier runs may have sent requests to the same path, so only the difference belongs to
        // this call.
        const std::size_t before = Requests(each.path).size();
        if (fault) Spoil(*fault, each.path);
        Task<bool> task = each.call();
        // The wait is bounded, so a call that never ends fails the test instead of blocking it.
        PumpUntil([&] { return !task.IsPending(); }, 600);
        EXPECT_FALSE(task.IsPending()) << "It never ended.";
        sent = Requests(each.path).size() - before;
        const DateTime now = Clock::UtcNow();
        // Checked however the call ended: one that fails must release the input lock and the
        // indicator just as one that succeeds.
        EXPECT_FALSE(Core().WorksInProgress().BlockInput(now)) << "Input stays locked.";
        EXPECT_FALSE(Core().WorksInProgress().ShowIndicator(now)) << "The busy indicator stays up.";
        // A failed call hands its error to its caller; it must not turn up in the log as an
        // exception as well.
        EXPECT_THAT(Logged().Take(LogLevel::Exception), IsEmpty());
        // A pending task has no result to read. The expectation above has already failed the test,
        // so this value only ends the method.
        if (task.IsPending()) return Outcome::Error;
        try {
            const bool value = task.Result();
            // The count goes before the value: a call that was sent twice and did not throw is a
            // retry, whatever it yields. If it throws, it is an error even after a repeat.
            if (sent > 1) return Outcome::Retry;
            return value ? Outcome::Ignored : Outcome::Fallback;
        } catch (const std::exception&) {
            return Outcome::Error;
        }
    }
};

// All cases share one player and one world, and each call runs several times. A call that uses
// something up therefore has to put it back, or make a new one, before it sends its request.
TEST_F(EndpointFaultsTest, EachSpoiledReplyEndsAsItsCallPromisesAndARepeatTakesEffectOnce) {
    using enum Outcome;
    using namespace Avatar::AvatarUtility;
    PeltoCore& core = Core();
    const std::string token = Token();
    const std::string user = UserId();
    // The trees are written directly, past the backend, to give each call what it needs and to
    // read what it changed.
    Sandbox::Tree& esports = World().state.esports;
    Sandbox::Tree& ledger = World().state.ledger;
    const std::string bank = "users/" + user + "/games/{game}/account/bank";
    const std::string inventory = "inventories/" + user + "/bank";
    // A case with a balance makes its call ten times: once clean, three times for the repeated
    // faults and six times for all faults. The stock has to outlast that.
    esports.Set(inventory + "/avatarSpins", 1000);
    ledger.Set("players/friend/referralCode", "FRIEND01");
    const auto gems = [bank] { return Stored(bank + "/hardCurrency").Int64Or(); };
    const auto tickets = [] { return Stored("events/{game}-2030-01-15/entries/{uid}/score").Int64Or(); };
    const Product gemPack = "dez.odiraduvav.uveraruzuvoz.80gems";
    int duels = 0;
    // Several cases below pay from these cubes, so the amount must cover all of their runs
    // together.
    esports.Set(inventory + "/cubes", 100'000);
    const auto cubes = [&esports, inventory] { return esports.Get(inventory + "/cubes").Int64Or(); };

    // The outcomes stand in the order server error, empty body, wrong shape. The `false` after
    // them is `silent`, spelled out only where a balance follows.
    const Case cases[] = {
        {"/api/v0/bootup", [] { return Yielded(Services().BootupAppChecker().PerformBootupChecks()); }, Error, Error,
            Error},
        {"/api/v0/submit-score", [] { return Ended(Services().ScoreService().SubmitScore(Score())); }, Error, Error,
            Error, false, tickets},
        {"/api/v0/claim-ad-reward",
            [] {
                // The id is drawn once per call, before the request is made. Each run is thus a
                // new claim, while a repeat within the call is still the same one.
                return Yielded(Services().BankService().ClaimAdReward(Crypto::NewGuid(), "free_hard_currency_in_shop"));
            },
            Error, Error, Error, false, gems},
        {"/api/v0/shop/deliver-play-product",
            [&core, &ledger, gemPack] {
                // Each call enters a sale of its own in the ledger and names it in the receipt, so
                // there is always a purchase that has not been delivered yet.
                const std::string sale = Crypto::NewGuid();
                ledger.Set("storeSales/" + sale, gemPack);
                return Yielded(ShopUtility::DeliverPlayProduct(core, gemPack, Receipt(sale)));
            },
            Error, Ignored, Ignored, false, gems},
        {"/api/v0/user/referral/claim",
            [token, &ledger, user] {
                // Each call stands for a newcomer whom the friend has brought.
                ledger.Remove("players/" + user + "/referredBy");
                Core().UserPrefs().SetLastReferralCode("FRIEND01");
                return Ended(Services().ReferralService().TryClaimingReferralCode(token));
            },
            Error, Ignored, Ignored, false,
            [] { return Stored("users/friend/profile/referredGames/{game}/usersReferred").Int64Or(); }},
        {"/duels/claim-rewards",
            [&core, token, &esports, user, &duels] {
                // The counter gives duel-1, duel-2 and so on, so no run claims a duel that an
                // earlier one has already settled.
                const std::string duel = fmt::format("duel-{}", ++duels);
                // The time for joining has already passed by the backend's own clock, so the duel
                // can be claimed without waiting.
                esports.Set("matches/" + user + "/duels/" + duel,
                    DynamicMap{{"entryFee", 10}, {"joinExpiresAt", Backend::Now() - 1}});
                return Ended(Betting::BettingUtility::RequestClaimRewards(token, duel, core));
            },
            Error, Ignored, Ignored, false,
            [&esports, inventory] { return esports.Get(inventory + "/bolts").Int64Or(); }},
        {"/user/finish-round", [] { return PlayRound(); }, Error, Fallback, Ignored, false, tickets},
        {"/inventory/spin-avatar",
            [&core, token, &esports, inventory] {
                // The count is read when the call is made, not when the table is built, because
                // earlier runs have changed it. The cubes in the cases below are read late for the
                // same reason.
                return Found(RequestSpinAvatar(token, core, esports.Get(inventory + "/avatarSpins").AsInt()));
            },
            Error, Fallback, Error, false,
            [&esports, inventory] { return esports.Get(inventory + "/avatarSpins").Int64Or(); }},
        {"/inventory/cubes-buy-screen",
            [&core, token, cubes, &esports, user] {
                // Each call stands for another screen of the same price, which the player does not have yet.
                esports.Remove("inventories/" + user + "/avatars/screens/screen_19");
                return Found(RequestCubesBuyScreen(token, core, static_cast<int>(cubes()), "screen_19"));
            },
            Error, Fallback, Error, false, cubes},
        {"/api/v0/user/referral/generate",
            [] { return Yielded(Services().ReferralService().GetOrGenerateReferralCode()); }, Error, Error, Error},
        {"/api/v0/user/discord/generate-code",
            [] { return Yielded(Services().DiscordVerifyService().GenerateVerificationCode()); }, Error, Error, Error},
        {"/api/v0/user/profile", [token] { return Yielded(Services().AccountService().CheckProfile(token)); }, Error,
            Error, Error},
        {"/api/v0/user/profile/initialise",
            [token] { return Yielded(Services().AccountService().InitialiseProfile(token)); }, Error, Error, Error},
        {"/api/v0/user/profile/update",
            [token] { return Ended(Services().AccountService().UpdateProfile(token, "en", "install", 0)); }, Error,
            Ignored, Ignored},
        {"/api/v0/user/wallet/update",
            [] { return Ended(Services().AccountService().UpdateUsedWallet("wallet", "lnAddress", "ada@x.test")); },
            Error, Ignored, Ignored, true},
        {"/api/v0/user/location/update",
            [] {
                return Ended(Services().AccountService().UpdateLocation({.status = "success", .countryCode = "DE"}));
            },
            Error, Ignored, Ignored, true},
        {"/user/start-round", [] { return Yielded(Services().EsportsService().RequestStartRound({})); }, Error, Error,
            Error},
        {"/inventory/claim-daily-vip-rewards", [&core, token] { return Found(ClaimVipBonusCubes(token, core)); }, Error,
            Fallback, Error},
        {"/inventory/cubes-spin-avatar",
            [&core, token, cubes] { return Found(RequestCubesSpinAvatar(token, core, static_cast<int>(cubes()))); },
            Error, Fallback, Error},
        {"/inventory/cubes-buy-color-palette",
            [&core, token, cubes, &esports, user] {
                // Without this, the player would own the palette after the first purchase, and
                // later runs would have nothing to buy.
                esports.Remove("inventories/" + user + "/avatars/colorPalettes/palette_gold");
                return Found(RequestCubesBuyColorPalette(token, core, static_cast<int>(cubes()), "palette_gold"));
            },
            Error, Fallback, Error, false, cubes},
        {"/api/v0/has-existing-pelto-account",
            [] { return Yielded(Services().AccountService().CheckForExistingGameData()); }, Error, Error, Error},
        {"/api/v0/user/profile/nostr/npub", [] { return Ended(Services().NostrService().RefreshNostrPubkey()); },
            Ignored, Ignored, Ignored, true},
        // It sends itself, past the request layer.
        {"/getIP", [&core, token] { return Found(PlayerLocationService::GetPlayerLocation(token, core)); }, Fallback,
            Fallback, Fallback},
        {"/leagues-config",
            [&core, token] { return Found(League::LeagueUtility::RequestLeaguesConfiguration(token, core)); }, Error,
            Fallback, Error},
        {"/league-data", [&core, token] { return Found(League::LeagueUtility::RequestLeagueData(token, core)); }, Error,
            Fallback, Ignored},
        {"/user/assign-daily-group",
            [&core, token] { return Found(League::LeagueUtility::AssignDailyGroup(token, core)); }, Error, Fallback,
            Ignored},
        {"/duels/bolt-tiers", [&core, token] { return Found(Betting::BettingUtility::RequestBoltTiers(token, core)); },
            Error, Fallback, Ignored},
        {"/inventory/init", [&core, token] { return Found(RequestInitInventory(token, core)); }, Error, Fallback,
            Error},
        {"/inventory/avatar", [&core, token] { return Found(RequestCurrentAvatar(token, core)); }, Error, Fallback,
            Error},
        {"/inventory/avatar-offers", [&core, token] { return Found(RequestAvatarOffers(token, core)); }, Error,
            Fallback, Error},
        {"/inventory/refresh-daily-avatars-offer",
            [&core, token] { return Found(RequestRefreshAvatarOffers(token, core)); }, Error, Fallback, Error},
        {"/inventory/avatar-probabilities", [&core, token] { return Found(RequestAvatarRulesOdds(token, core)); },
            Error, Fallback, Error},
    };

    for (const Case& each : cases) {
        if (each.balance) {
            SCOPED_TRACE(fmt::format("{} when all goes well", each.path));
            const std::int64_t before = each.balance();
            std::size_t sent = 0;
            // A clean call looks the same as an ignored fault: one request and a value. One side
            // is made a `std::string` so that the texts are compared and not the addresses of two
            // character pointers.
            EXPECT_EQ(Name(Observe(each, std::nullopt, sent)), std::string(Name(Ignored)));
            // The step keeps its sign, negative for a purchase and positive for a reward. If a
            // clean call takes 10, a call whose reply was lost must also take 10, although its
            // request went out twice.
            const std::int64_t once = each.balance() - before;
            EXPECT_NE(once, 0) << "The call moves nothing, so a repeat would not show.";

            for (const Fault fault : Repeated) {
                SCOPED_TRACE(Name(fault));
                // Read again for each fault, since every run before has moved the balance.
                const std::int64_t beforeRepeat = each.balance();
                EXPECT_EQ(Name(Observe(each, fault, sent)), std::string(Name(Retry)));
                EXPECT_EQ(each.balance() - beforeRepeat, once) << "The repeat took effect more or less than once.";
            }
        }
        // Cases with a balance meet the three repeated faults a second time here, now for the
        // number of requests. Cases without one meet them only here.
        for (const Fault fault : Faults) {
            SCOPED_TRACE(fmt::format("{} with a {}", each.path, Name(fault)));
            const bool repeated = std::ranges::find(Repeated, fault) != Repeated.end();
            // A 429 thus expects a retry from an ordinary call but `serverError` from a silent
            // one, while an empty body leads to `emptyBody` for both.
            const Outcome expected = repeated                      ? (each.silent ? each.serverError : Retry)
                                     : fault == Fault::ServerError ? each.serverError
                                     : fault == Fault::EmptyBody   ? each.emptyBody
                                                                   : each.wrongShape;
            std::size_t sent = 0;
            EXPECT_EQ(Name(Observe(each, fault, sent)), std::string(Name(expected)));
            // Observe takes any count above one as a retry. This pins it down: one repeat after a
            // repeated fault, and none after the others or for a silent call.
            EXPECT_EQ(sent, repeated && !each.silent ? 2u : 1u);
        }
    }
}

} // namespace
} // namespace Orvak::Pelto

namespace Orvak::Pelto {
namespace {

// The first request takes effect although its reply is lost, so the second must be given the duel
// that already exists. From 100 bolts one fee of 10 leaves 90; a second fee would leave 80 and a
// second duel in the records.
TEST_F(EndpointFaultsTest, ADuelWhoseStartIsRepeatedAfterALostReplyCostsOneEntryFee) {
    const std::string bolts = "inventories/" + UserId() + "/bank/bolts";
    World().state.esports.Set(bolts, 100);
    World().network.LoseReply("/user/start-round");
    const auto started =
        Await(Services().EsportsService().RequestStartDuelRound({{"type", "boltDuel"}, {"tierId", "spark"}}));
    EXPECT_THAT(Requests("/user/start-round"), SizeIs(2));
    EXPECT_EQ(World().state.esports.Get(bolts), 90);
    EXPECT_EQ(World().state.esports.Get("matches/" + UserId() + "/duels").Entries().Size(), 1u);
    // The caller must still learn the duel's id, which it can only have from the second reply.
    EXPECT_FALSE(started.DuelId.empty());
}

} // namespace
} // namespace Orvak::Pelto
