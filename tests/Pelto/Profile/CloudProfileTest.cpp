/*
 * Reads typed profile data back from JSON stored under the signed-in user's profile path, and
 * checks how the location, Nostr and Discord services behave when the network fails or refuses.
 * The data tests write a value with Put and then read the matching getter of the profile. The
 * network tests script a reply, or take the network down, before the call, then look at the
 * requests, reports and state left behind. Time runs on the runtime's clock, which the tests move
 * by hand, so waits and ages can be checked closely.
 */
#include "Pelto/Profile/CloudProfile.h"

#include "Base/Json.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Service/DiscordVerifyService.h"
#include "Pelto/Service/NostrService.h"
#include "Sandbox/Backend/Bech32.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::Profile {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class CloudProfileTest : public Testing::SignedInFixture {
protected:
    static CloudProfile& Profile() { return Sdk().CloudProfile(); }
    // The key is relative to the user's profile. Putting the JSON text "null" clears an entry,
    // which the location tests use to forget the place found at start-up.
    static void Put(const std::string& key, std::string_view json) {
        Store("users/{uid}/profile/" + key, Json::Parse(json));
    }
};

TEST_F(CloudProfileTest, PublishesThePartsOfTheProfile) {
    Put("orvakId", R"("fox42")");
    // The count comes from the entry of the game velmora alone: the answer is 2, neither the 8 of
    // the other game nor the sum of 10.
    Put("referredGames", R"({"velmora": {"usersReferred": 2}, "other": {"usersReferred": 8}})");
    Put("usedWallets", R"({"a": {"type": "lnurl", "lightningAddress": "no"}, "b": {"type": "unknown"},
                           "c": {"type": "lnaddress", "lightningAddress": "fox@c.example"}})");

    EXPECT_EQ(Profile().OrvakId().Value(), "fox42");
    EXPECT_EQ(Profile().ReferralStats().Value().UsersReferred(), 2);
    EXPECT_EQ(Profile().PlayedGames().Value().HasPlayed("velmora"), true);
    EXPECT_EQ(Profile().CashOutStatus().Value().HasCashedOut("velmora"), std::nullopt);
    const UsedWalletsData wallets = Profile().UsedWallets().Value();
    // Three wallets are stored but the one of unknown type is dropped, which leaves 2. Wallet "a"
    // keeps its place but yields no address, because the stored "no" belongs to an lnurl wallet
    // and not to an lnaddress one.
    EXPECT_EQ(wallets.Wallets().size(), 2u);
    EXPECT_EQ(wallets.WalletLightningAddress("a"), "");
    EXPECT_EQ(wallets.WalletLightningAddress("c"), "fox@c.example");
}

TEST_F(CloudProfileTest, AWalletIsForcedOnOnlyForTheGamesItLists) {
    // The list is split at commas and compared without trimming, so "other, velmora" holds "
    // velmora" with a space and does not match. A wallet with no list at all is forced on for
    // every game, while one without forceEnabled is not forced.
    Put("abilities/supportedWallets", R"({
        "listed": {"forceEnabled": true, "supportedGameIds": "other,velmora"},
        "untrimmed": {"forceEnabled": true, "supportedGameIds": "other, velmora"},
        "everywhere": {"forceEnabled": true},
        "off": {"walletType": "lnurl"}})");
    const PlayerAbilitiesData abilities = Profile().PlayerAbilities().Value();

    const std::pair<const char*, bool> cases[] = {
        {"listed", true}, {"untrimmed", false}, {"everywhere", true}, {"off", false}, {"unknown", false}};
    for (const auto& [id, expected] : cases)
        EXPECT_EQ(abilities.CanForceEnableWallet(id, Core().PeltoConfig()), expected) << id;
    EXPECT_EQ(abilities.HasWalletTypeOverride("off"), "lnurl");
}

TEST_F(CloudProfileTest, ALocationIsStaleAfterADayOrWhenItLiesInTheFuture) {
    // Moves the clock to a whole second, so that the conversion to milliseconds has no fraction to
    // lose. A lost fraction could make the 24h case slightly older than a day and turn its
    // expected false into true.
    Runtime::Current().Skip(std::chrono::ceil<std::chrono::seconds>(Clock::UtcNow()) - Clock::UtcNow());
    // The limit itself still counts as fresh: exactly 24h needs no ping and one millisecond more
    // does. An age of -1h puts the timestamp an hour ahead of the clock.
    const std::pair<TimeSpan, bool> cases[] = {{0s, false}, {24h, false}, {24h + 1ms, true}, {-1h, true}};
    for (const auto& [age, expected] : cases) {
        const DynamicMap location{{"locationTimestamp", ToUnixMilliseconds(Clock::UtcNow() - age)}};
        EXPECT_EQ(PlayerLocationData(DataObject(DynamicMap{{"location", location}})).RequiresLocationPing(), expected);
    }
}

TEST_F(CloudProfileTest, TheStartUpLocatesThePlayerOnce) {
    EXPECT_NE(Profile().PlayerLocation().Value().CountryCode(), "");

    Await(Profile().PingPlayerLocation());
    // The single request is the one made at start-up; the ping finds a location already stored and
    // sends nothing.
    EXPECT_EQ(Requests("/getIP").size(), 1u);
}

TEST_F(CloudProfileTest, AnUnreachableLocationHostIsTriedThreeTimesAndThenOnlyReported) {
    // Without this the ping would find the location from start-up and never try the network.
    Put("location", "null");
    World().network.SetUp(false);
    const DateTime start = Clock::UtcNow();

    Await(Profile().PingPlayerLocation());

    EXPECT_NEAR(TotalSeconds(Clock::UtcNow() - start), 3.5, 0.2);
    EXPECT_THAT(Reports(), ElementsAre("IpApi failed"));
    EXPECT_EQ(FatalError(), "");
}

TEST_F(CloudProfileTest, ALocationTriedAgainAfterTheNetworkIsNotRefusedForATokenThatRanOut) {
    const struct {
        const char* what;
        // How many attempts fail before the one that succeeds.
        int failures;
        bool isDown; ///< Rather than each reply lost.
        // The attempt, counted from one, after which the clock jumps by skip.
        int skipAfter;
        TimeSpan skip;
    } cases[] = {
        {"the network down once, then two hours", 1, true, 1, 2h},
        {"a reply lost, then two hours", 1, false, 1, 2h},
        {"two replies lost, an hour before the last try", 2, false, 2, 61min},
        {"down twice, a day after the first", 2, true, 1, 25h},
        {"a reply lost, and less than the token's hour", 1, false, 1, 50min},
    };
    for (const auto& [what, failures, isDown, skipAfter, skip] : cases) {
        SCOPED_TRACE(what);
        Put("location", "null");
        // Requests and reports pile up over the cases, so each case compares with the counts taken
        // here.
        const std::size_t sentBefore = Requests("/getIP").size();
        const std::size_t reportsBefore = Reports().size();
        Sandbox::Network& network = World().network;
        if (isDown) network.SetUp(false);
        // With the network down the loop starts at failures and runs no round. Otherwise it queues
        // one lost reply for each failure.
        for (int lost = isDown ? failures : 0; lost < failures; ++lost) network.LoseReply("/getIP");
        int attempts = 0;
        // The clock moves and the network comes back while the location service waits to try again.
        const Connection moving = network.RequestSent.Connect([&](const Sandbox::Request& request) {
            if (!request.path.ends_with("/getIP")) return;
            ++attempts;
            // Both timers fire between two attempts, the jump at 100ms and the network's return at
            // 200ms. In the case of 2 failures, skipAfter 1 and 25h, the jump follows the first
            // attempt and the network comes back after the second, so the third succeeds.
            if (attempts == skipAfter) Runtime::Current().SetTimer(100ms, [=] { Runtime::Current().Skip(skip); });
            if (isDown && attempts == failures) Runtime::Current().SetTimer(200ms, [&] { network.SetUp(true); });
        });

        Await(Profile().PingPlayerLocation());

        EXPECT_EQ(Requests("/getIP").size() - sentBefore, static_cast<std::size_t>(failures + 1));
        const std::vector<std::string> reports = Reports();
        EXPECT_THAT(std::vector(reports.begin() + static_cast<std::ptrdiff_t>(reportsBefore), reports.end()),
            testing::IsEmpty());
        EXPECT_FALSE(Stored("users/{uid}/profile/location").IsNull()) << "located";
    }
}

TEST_F(CloudProfileTest, ANostrKeySurvivesARefusedEditAndAFailedRefreshIsSilent) {
    NostrService& nostr = Services().NostrService();
    // Encodes 32 bytes, the length of a Nostr public key, so that the first edit is accepted.
    const std::string key = Sandbox::Bech32::Encode("npub", std::string(32, 'k'));
    EXPECT_TRUE(Await(nostr.EditNostrPubkey(key)).success);

    World().network.ReplyOnce("/npub", 400, R"({"status": 400, "msg": "Not a key"})");
    EXPECT_EQ(Await(nostr.EditNostrPubkey("npubx")).message, "Not a key");
    EXPECT_EQ(nostr.NostrPubkey().Value(), key);
    // Two edits were tried but one event is logged: the refused one leaves no event and does not
    // touch the key.
    EXPECT_EQ(Events("edit_nostr_public_key").size(), 1u);

    World().network.ReplyOnce("/npub", 500, "");
    Await(nostr.RefreshNostrPubkey());
    // The failed refresh leaves the service without a key, though the account still has it. The
    // next refresh brings the same key back.
    EXPECT_FALSE(nostr.HasNostrPubkey().Value());
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr("Status code: 500")));

    Await(nostr.RefreshNostrPubkey());
    EXPECT_EQ(nostr.NostrPubkey().Value(), key);
}

TEST_F(CloudProfileTest, ARefusedDiscordRequestLeavesNoCode) {
    DiscordVerifyService& discord = Services().DiscordVerifyService();
    Await(discord.GenerateVerificationCode());
    EXPECT_TRUE(discord.HasVerificationCode().Value());

    // The HTTP status is 200 and the refusal stands in the body, so the service has to read the
    // body's status. The code from the first request must go as well.
    World().network.ReplyOnce("/generate-code", 200, R"({"status": 403})");
    EXPECT_EQ(Await(discord.GenerateVerificationCode()).status, 403);
    EXPECT_FALSE(discord.HasVerificationCode().Value());
}

} // namespace
} // namespace Orvak::Pelto::Profile
