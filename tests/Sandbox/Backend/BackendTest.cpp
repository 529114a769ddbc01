/*
 * Talks to the sandbox backend as the game would, over its HTTP routes, and then looks into the
 * database and the ledger to see what was really kept. The tests cover refused requests, faults of
 * the network, limits on stored data, the bech32 text form and the Twitter sign-in. Time is moved
 * by skipping the clock, so expiry and rate windows are reached at once. Restart ends the run and
 * begins another, which shows what happens to waiting requests and to data left from before.
 */
#include "Base/Crypto.h"
#include "Base/Text.h"
#include "Base/Url.h"
#include "Engine/Graphics/Picture.h"
#include "Sandbox/Backend/Bech32.h"
#include "Sandbox/State/StateFile.h"
#include "support/SandboxFixture.h"

namespace Orvak::Sandbox {
namespace {

namespace fs = std::filesystem;

class BackendTest : public Testing::SandboxFixture {
protected:
    static constexpr const char* ClaimPath = "/api/v0/claim-ad-reward";

    static DynamicMap Claim(const std::string& adId) {
        return {{"gameId", World().backend.game.gameId}, {"adId", adId}, {"placementId", "free_hard_currency_in_shop"}};
    }

    // A player without a bank entry reads as 0, so this also works before the first claim.
    static int Gems() { return State().database.Get(World().backend.BankPath(UserId()) + "/hardCurrency").IntOr(); }

    /// Signed with the game's own key unless another secret is given, as any program on this machine can.
    static Answer RequestTwitterToken(const std::string& callback, std::string secret = {}) {
        if (secret.empty()) secret = Seed("ClientKeys")["twitterConsumerSecret"].AsString();
        const std::string url = World().backend.address + "/oauth/request_token";
        // OAuth 1.0 signs the parameters sorted by name, and this list is already in that order. A
        // new one must go in at its sorted place, or the signature may no longer match.
        const Url::Parameters parameters{{"oauth_callback", callback},
            {"oauth_consumer_key", Seed("ClientKeys")["twitterConsumerKey"].AsString()},
            {"oauth_signature_method", "HMAC-SHA1"},
            {"oauth_timestamp", std::to_string(ToUnixSeconds(Clock::UtcNow()))}};
        const std::string base = "POST&" + Url::Escape(url) + '&' + Url::Escape(Url::BuildQuery(parameters));
        // The key is the consumer secret followed by '&' and nothing else, because at this first
        // step of OAuth 1.0 there is no token secret yet.
        const std::string signature = Crypto::ToBase64(Crypto::HmacSha1(Url::Escape(secret) + '&', base));
        // The signature is not among the signed parameters, so it is written first and the others
        // follow, each with its own comma.
        std::string header = fmt::format(R"(OAuth oauth_signature="{}")", Url::Escape(signature));
        for (const auto& [name, value] : parameters) header += fmt::format(R"(,{}="{}")", name, Url::Escape(value));
        return Send({.method = "POST", .url = url, .headers = {{"Authorization", header}}});
    }

    /// Picks an account on the authorisation page of "oauth_token=...", and gives the link back to the game, if any.
    static std::string AuthoriseTwitter(const std::string& token) {
        std::string link;
        // Declared after the string its callback writes to, so the connection is the first of the
        // two to go. The result stays empty when no link is opened.
        const Connection links = World().phone.LinkOpened.Connect([&](const std::string& opened) { link = opened; });
        World().phone.OpenUrl(World().backend.address + "/oauth/authenticate?" + token);
        Choose("Ben Okoro");
        return link;
    }
};

TEST_F(BackendTest, ABadTokenOrBodyChangesNothing) {
    const Engine::HttpRequest good = Prepare("POST", ClaimPath, Claim("ad"));
    const std::string token = good.headers.front().second;
    // In turn: no header value, the scheme without a token, a token with one character too many,
    // and the token without its scheme. The last cuts off the seven characters of "Bearer ".
    for (const std::string& bad : {std::string(), std::string("Bearer "), token + '0', token.substr(7)}) {
        Engine::HttpRequest request = good;
        request.headers.front().second = bad;
        EXPECT_EQ(Send(request).status, 401) << bad;
    }
    // The 100,000 open brackets would exhaust the stack of a parser that calls itself for each
    // level. "a/b" is refused because a slash separates the parts of a path in the stored state.
    // The last two have a number for the ad and the id of another game.
    const std::string bodies[] = {"", "{", "[]", std::string(100'000, '['), Json::Write(Claim("a/b")),
        Json::Write(Claim("ad").Set("adId", 7)), Json::Write(Claim("ad").Set("gameId", "other"))};
    for (const std::string& body : bodies) {
        Engine::HttpRequest request = good;
        request.body = body;
        EXPECT_EQ(Send(request).status, 400) << body.substr(0, 80);
    }
    // The request that was good before is refused two hours later, since its token has run out by
    // then.
    Runtime::Current().Skip(std::chrono::hours(2));
    EXPECT_EQ(Send(good).status, 401);
    EXPECT_FALSE(State().database.Has("users"));
}

TEST_F(BackendTest, ARefusalUndoesTheWritesBeforeIt) {
    // The write comes before the check on purpose of the test: Int refuses a request without
    // "check", when 5 has already been added. Both the sum and the first-time mark must be undone.
    // Were the mark to stay, the second post would add nothing and the ledger would not hold 5.
    World().backend.Route("POST", "/pay/{who}", [](Backend& backend, const Request& request) {
        if (backend.IsFirstTime("pay", "key")) backend.state.ledger.Add(request.Parameter("who"), 5);
        return Reply::Ok(request.Int("check"));
    });
    EXPECT_EQ(Post("/pay/ben").status, 400);
    EXPECT_FALSE(State().ledger.Has("ben"));
    EXPECT_EQ(Post("/pay/ben", {{"check", 1}}).status, 200);
    EXPECT_EQ(State().ledger.Get("ben"), 5);
}

TEST_F(BackendTest, NetworkFaultsApplyOnce) {
    Network& network = World().network;
    network.SetUp(false);
    EXPECT_EQ(
        Await(Engine::Http::Send(Prepare("POST", ClaimPath, Claim("a")))).result, Engine::HttpResult::ConnectionError);
    network.SetUp(true);
    // The reply waits for an address that matches: /getIP passes by it, and the claim takes it
    // without reaching the backend, so no gems are paid.
    network.ReplyOnce("/claim-ad-reward", 503, "busy");
    EXPECT_EQ(Get("/getIP").status, 200);
    EXPECT_EQ(Post(ClaimPath, Claim("a")).text, "busy");
    EXPECT_EQ(Gems(), 0);

    // Here the backend does its work and only the answer is lost. The client sees status 0 though
    // 2 gems are paid, and sending the same ad again gives a balance of 2, not 4.
    network.LoseReply(ClaimPath);
    EXPECT_EQ(Post(ClaimPath, Claim("a")).status, 0);
    EXPECT_EQ(Gems(), 2);
    EXPECT_EQ(Post(ClaimPath, Claim("a")).Data()["hardCurrency"], 2);

    // A held request has not reached the backend, so the balance stays at 2 until the release and
    // then goes to 4.
    network.Hold(ClaimPath);
    const auto held = Engine::Http::Send(Prepare("POST", ClaimPath, Claim("b")));
    Advance(5);
    EXPECT_EQ(Gems(), 2);
    network.Release();
    EXPECT_EQ(Await(held).status, 200);
    EXPECT_EQ(Gems(), 4);
}

TEST_F(BackendTest, TheRunEndsWhileRequestsWait) {
    World().network.Hold("/getIP");
    Engine::Http::Send(Prepare("GET", "/getIP"));
    Pump();
    Engine::Http::Send(Prepare("POST", ClaimPath, Claim("a")));
    // The claim must have been posted to the runtime before the run ends. Without this wait the
    // restart could come first, and the test would not cover a request that is waiting there.
    ASSERT_TRUE(Runtime::Current().WaitForPost(std::chrono::seconds(10)));
    Restart();
    EXPECT_EQ(Gems(), 0);
}

TEST_F(BackendTest, BootupEnciphersItsSettingsAndServesItsPicture) {
    const Backend& backend = World().backend;
    // Only this one setting is changed. hasAvatars beside it still comes back true, so the
    // ledger's value is laid over the defaults and does not replace the whole group.
    State().ledger.Set("bootup/gameBootupConfig/hasNostr", false);
    const Dynamic record =
        Get(fmt::format("/api/v0/bootup?gameId={}&platformId={}", backend.game.gameId, backend.game.platformId)).Data();

    // The address travels enciphered, and the game's own passphrase must give it back.
    EXPECT_EQ(
        Crypto::DecryptWithPassphrase(record["esportsBaseUrl"].AsString(), backend.game.passphrase), backend.address);
    EXPECT_EQ(record["gameBootupConfig"]["hasNostr"], false);
    EXPECT_EQ(record["gameBootupConfig"]["hasAvatars"], true);
    ASSERT_GT(record["placements"].Size(), 0U);
    for (const auto& [id, placement] : record["placements"].AsMap())
        EXPECT_TRUE(Engine::Picture::Decode(Send({.url = placement["imageUrl"].AsString()}).text)) << id;
    EXPECT_EQ(Get("/api/v0/bootup?gameId=other&platformId=x").status, 400);
    // %2F is an escaped slash, so the name means "../Game/Brand/Icon.png", a file outside the
    // pictures, and must not be found.
    EXPECT_EQ(Get("/pictures/..%2FGame%2FBrand%2FIcon.png").status, 404);
}

TEST_F(BackendTest, AProfileIsMadeOnce) {
    int joins = 0;
    const Connection counter = World().backend.PlayerJoined.Connect([&](Backend&, const std::string&) { ++joins; });
    EXPECT_EQ(Get("/api/v0/user/profile").Data()["initialised"], false);
    Join();
    const Dynamic player = State().database.Get("users/" + UserId());
    // Time moves on before the second join, so a record written anew with a later time would
    // differ from the copy taken above.
    Advance(1);
    Join();
    Post("/api/v0/user/profile/update", {{"deviceLanguage", "de"}, {"installationId", "i"}, {"timeZoneOffset", 1}});

    EXPECT_EQ(joins, 1);
    // The update changes what the profile route answers but not this record, because the device's
    // details are kept in the ledger.
    EXPECT_EQ(State().database.Get("users/" + UserId()), player);
    const Dynamic profile = Get("/api/v0/user/profile").Data();
    EXPECT_EQ(profile["orvakId"], player["profile"].At("orvakId"));
    EXPECT_EQ(profile["timeZoneOffset"], 1);
}

TEST_F(BackendTest, EveryTextThatIsKeptHasABound) {
    Join();
    // The limit itself must be accepted and one character more refused, so the cases take it from
    // the backend's constant and follow it when it changes.
    const std::size_t longest = Request::LongestText;
    const std::string profile = "users/" + UserId() + "/profile";
    const std::string player = "players/" + UserId();
    const auto wallet = [](const std::string& address) {
        return DynamicMap{{"walletId", "alby"}, {"walletType", "lnaddress"}, {"lightningAddress", address}};
    };
    const auto device = [](const std::string& language, const std::string& installation) {
        return DynamicMap{{"deviceLanguage", language}, {"installationId", installation}, {"timeZoneOffset", 0}};
    };
    const auto location = [](const std::string& country, const std::string& region) {
        return DynamicMap{{"countryCode", country}, {"region", region}};
    };
    struct Case {
        std::string method;
        std::string path;
        // Puts the text into the one field under test and short valid values into the rest, so
        // that a 400 can only come from that field.
        std::function<DynamicMap(const std::string&)> body;
        std::string kept; ///< In the database, or the ledger after "ledger:".
    };
    const Case cases[] = {
        {"POST", "/api/v0/user/wallet/update", wallet, profile + "/usedWallets/alby/lightningAddress"},
        {"POST", "/api/v0/user/profile/update", [&](auto text) { return device(text, "i"); },
            "ledger:" + player + "/deviceInfo/deviceLanguage"},
        {"POST", "/api/v0/user/profile/update", [&](auto text) { return device("en", text); },
            "ledger:" + player + "/deviceInfo/installationId"},
        {"PUT", "/api/v0/fcm-token-update", [](auto text) { return DynamicMap{{"fcmToken", text}}; },
            "ledger:" + player + "/pushToken"},
        {"POST", "/api/v0/user/location/update", [&](auto text) { return location(text, "r"); },
            profile + "/location/countryCode"},
        {"POST", "/api/v0/user/location/update", [&](auto text) { return location("DE", text); },
            profile + "/location/region"},
    };
    for (const Case& each : cases) {
        const bool inLedger = each.kept.starts_with("ledger:");
        const std::string path = inLedger ? each.kept.substr(7) : each.kept;
        const auto kept = [&] { return (inLedger ? State().ledger : State().database).Get(path); };
        const std::string fits(longest, 'a');
        EXPECT_EQ(Send(Prepare(each.method, each.path, each.body(fits))).status, 200) << each.kept;
        EXPECT_EQ(kept(), fits) << each.kept;
        // One character over the limit is refused, and the text stored just before must still be
        // there, neither replaced nor cut.
        EXPECT_EQ(Send(Prepare(each.method, each.path, each.body(fits + 'b'))).status, 400) << each.kept;
        EXPECT_EQ(kept(), fits) << each.kept;
    }
}

TEST_F(BackendTest, OnlyTheWalletsUsedLastAreKept) {
    Join();
    const std::string used = "users/" + UserId() + "/profile/usedWallets";
    const auto use = [](const std::string& id) {
        return Post("/api/v0/user/wallet/update", {{"walletId", id}, {"walletType", "lnurl"}}).status;
    };
    // Four digits with leading zeros make the order of the names the same as the order of the
    // numbers, which the comparisons with Keys rely on.
    const auto walletId = [](int index) { return fmt::format("w{:04}", index); };
    for (int index = 0; index < 500; ++index) {
        ASSERT_EQ(use(walletId(index)), 200);
        // Each use gets a time of its own; with equal times it would be open which wallets were
        // used last.
        Runtime::Current().Skip(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(use(walletId(0)), 200); // used long ago, and again now
    std::vector<std::string> expected{walletId(0)};
    // Wallets 469 to 499 are 31, and with w0000, used again just now, they make the 32 that are
    // kept. That second use has pushed out w0468.
    for (int index = 500 - 31; index < 500; ++index) expected.push_back(walletId(index));
    EXPECT_EQ(State().database.Keys(used), expected);

    // A profile that an earlier build filled is cut down at the next start.
    State().database.Remove(used);
    // Written straight into the database, past the route that keeps the number down, so 2000
    // wallets are there until the restart trims them to w1968 up to w1999.
    for (int index = 0; index < 2000; ++index)
        State().database.Set(used + '/' + walletId(index), DynamicMap{{"type", "lnurl"}, {"lastUsed", index}});
    Restart();
    EXPECT_EQ(State().database.Keys(used).size(), 32U);
    EXPECT_EQ(State().database.Keys(used).front(), walletId(2000 - 32));
}

TEST_F(BackendTest, AdRewardsStopAtTheLimitUntilTheWindowMoves) {
    for (int ad = 0; ad < 6; ++ad) EXPECT_EQ(Post(ClaimPath, Claim(std::to_string(ad))).status, 200);
    // Six claims at 2 gems would make 12, but the sixth pays nothing, though it is answered with
    // 200. Four hours later a claim pays again and the balance goes from 10 to 12.
    EXPECT_EQ(Gems(), 10);
    Runtime::Current().Skip(std::chrono::hours(4));
    EXPECT_EQ(Post(ClaimPath, Claim("later")).Data()["hardCurrency"], 12);
}

TEST_F(BackendTest, OnlyAWellFormedNostrKeyIsKept) {
    const std::string path = "/api/v0/user/profile/nostr/npub";
    const std::string key = Bech32::Encode("npub", std::string(32, 'k'));
    EXPECT_EQ(Put(path, {{"npub", key}}).json["status"], 200);
    std::string groups = Bech32::ToGroups(std::string(32, 'k'));
    // 32 bytes are 256 bits, and 52 groups of five hold 260, so the last group ends in four bits
    // of padding. Setting the lowest of them makes a key that must be refused although its 32
    // bytes are unchanged.
    groups.back() = static_cast<char>(groups.back() | 1);
    // One character too many, a prefix in capitals before small letters, and padding that is not
    // zero.
    for (const std::string& malformed : {key + 'q', "NPUB1" + key.substr(5), Bech32::Join("npub", groups)}) {
        const Answer refused = Put(path, {{"npub", malformed}});
        // The HTTP status stays 200 and the refusal stands in the body's own status, so a check of
        // the first alone would take it for a success.
        EXPECT_EQ(refused.status, 200) << malformed;
        EXPECT_EQ(refused.json["status"], 400) << malformed;
        EXPECT_EQ(refused.json["message"], "That is not a valid Nostr public key.") << malformed;
    }
    // The good key from the start is still there after the three refusals.
    EXPECT_EQ(Get(path).Data()["npub"], key);
}

TEST_F(BackendTest, ChatAndNostrRefuseInTheEnvelopeForTheClientsThatReadIt) {
    const std::string npub = "/api/v0/user/profile/nostr/npub";
    // The key is missing, empty, over 5000 characters long, or holds a byte that is not valid
    // UTF-8; the platform is unknown or missing. None of them may end in a plain HTTP error.
    const std::pair<std::string, DynamicMap> refused[] = {
        {npub, {}},
        {npub, {{"npub", ""}}},
        {npub, {{"npub", "npub1" + std::string(5000, 'q')}}},
        {npub, {{"npub", "npub1\xff<b>$(reboot)</b>"}}},
        {"/api/v0/user/discord/generate-code", {{"platformId", "another"}}},
        {"/api/v0/user/discord/generate-code", {}},
    };
    for (const auto& [path, body] : refused) {
        // The Nostr route is written with PUT and the Discord one with POST, so the path decides
        // the method.
        const Answer answer = path == npub ? Put(path, body) : Post(path, body);
        EXPECT_EQ(answer.status, 200) << path;
        EXPECT_EQ(answer.json["status"], 400) << path;
    }
    EXPECT_EQ(Get(npub).Data()["npub"], "");
}

TEST(Bech32Test, AgreesWithTheStandardsExample) {
    const std::string text = "abcdef1qpzry9x8gf2tvdw0s3jn54khce6mua7lmqqqxw";
    // Twenty bytes are 160 bits, exactly 32 groups of five, so this example has no padding; the
    // next test covers that.
    const std::string bytes = Crypto::FromHex("00443214c74254b635cf84653a56d7c675be77df").value();
    EXPECT_EQ(Bech32::Encode("abcdef", bytes), text);
    EXPECT_EQ(Bech32::Decode("abcdef", text), bytes);
}

TEST(Bech32Test, DecodesOnlyTextInOneCaseWithPaddingOfZeros) {
    const std::string address = "http://127.0.0.1:8080/lightning/v0/lnurl/0ff";
    const std::string lnurl = Bech32::Encode("lnurl", address);
    std::string padded = Bech32::ToGroups(address);
    // The address has 44 characters, or 352 bits, which leaves 2 over after 70 full groups. The
    // 71st group therefore ends in three padding bits. If the length divided evenly, the change
    // below would alter the data instead of the padding.
    ASSERT_NE(address.size() * 8 % 5, 0U);
    padded.back() = static_cast<char>(padded.back() | 1);
    // All small and all capital letters are both read. Capitals in the prefix alone or from the
    // middle on, a padding bit that is set, and two whole groups of zeros at the end are not.
    const std::pair<std::string, bool> texts[] = {
        {lnurl, true},
        {Text::ToUpper(lnurl), true},
        {"LNURL" + lnurl.substr(5), false},
        {lnurl.substr(0, 20) + Text::ToUpper(lnurl.substr(20)), false},
        {Bech32::Join("lnurl", padded), false},
        {Bech32::Join("lnurl", Bech32::ToGroups(address) + std::string(2, '\0')), false},
    };
    for (const auto& [text, isRead] : texts)
        EXPECT_EQ(Bech32::Decode("lnurl", text), isRead ? std::optional(address) : std::nullopt) << text;
}

TEST_F(BackendTest, TwitterChecksSignatureAndVerifier) {
    EXPECT_EQ(RequestTwitterToken("game://back", "wrong").status, 401);
    const Answer granted = RequestTwitterToken("game://back");
    ASSERT_EQ(granted.status, 200) << granted.text;
    const std::string token = "oauth_token=" + Url::ParseQuery(granted.text).at(0).second;

    const std::string link = AuthoriseTwitter(token);
    ASSERT_TRUE(link.starts_with("game://back?" + token));

    // A guessed verifier is refused but does not use up the grant: the exchange with the real one,
    // taken from the link, still works right after.
    EXPECT_EQ(Post("/oauth/access_token?" + token + "&oauth_verifier=guess").status, 401);
    const auto access = Url::ParseQuery(Post("/oauth/access_token?" + Url::Parse(link)->query).text);
    // Taken by position: the reply must give the token first and its secret second.
    const auto user =
        Await(World().cloud.Auth().SignIn(Platform::Credential::Twitter(access.at(0).second, access.at(1).second)));
    EXPECT_EQ(user.providerIds, std::vector<std::string>{"twitter"});
}

TEST_F(BackendTest, TwitterKeepsAFewShortGrantsForAWhile) {
    const std::string fits = "game://back?" + std::string(Request::LongestText - 12, 'a');
    const std::pair<std::string, int> callbacks[] = {
        {fits, 200}, {fits + 'a', 400}, {fits + std::string(6000, 'a'), 400}};
    for (const auto& [callback, status] : callbacks)
        EXPECT_EQ(RequestTwitterToken(callback).status, status) << callback.size();

    // Any program on this machine can ask for grants with the keys that ship with the game.
    std::vector<std::string> tokens;
    for (int grant = 0; grant < 1000; ++grant) {
        const Answer granted = RequestTwitterToken(fits);
        ASSERT_EQ(granted.status, 200) << granted.text;
        tokens.push_back("oauth_token=" + Url::ParseQuery(granted.text).at(0).second);
        // A thousand grants take only ten seconds of the clock, far less than a grant lasts. The
        // old ones therefore go because of their number and not their age.
        Runtime::Current().Skip(std::chrono::milliseconds(10));
    }
    Pump();
    EXPECT_LE(State().ledger.Keys("twitterGrants").size(), 64U);
    EXPECT_LT(fs::file_size(DataFolder() / StateFile::Name), 512U * 1024);
    EXPECT_TRUE(AuthoriseTwitter(tokens.back()).starts_with(fits)) << "The latest grant was dropped.";
    // The first token has made room for later ones, so its page is refused, while the latest still
    // works.
    EXPECT_EQ(Get("/oauth/authenticate?" + tokens.front()).status, 403);

    // A grant lasts long enough to choose an account and exchange it, and then runs out.
    const Answer chosen = RequestTwitterToken("game://back");
    const Answer left = RequestTwitterToken("game://back");
    // Both grants are made at the same time. One can still be chosen and exchanged after 14
    // minutes; the other, never chosen, is refused after 16, so the life of a grant ends in
    // between.
    Runtime::Current().Skip(std::chrono::minutes(14));
    const std::string link = AuthoriseTwitter("oauth_token=" + Url::ParseQuery(chosen.text).at(0).second);
    ASSERT_TRUE(link.starts_with("game://back?"));
    const std::string exchange = "/oauth/access_token?" + Url::Parse(link)->query;
    EXPECT_EQ(Post(exchange).status, 200);
    Runtime::Current().Skip(std::chrono::minutes(2));
    EXPECT_EQ(Post(exchange).status, 401);
    EXPECT_EQ(Get("/oauth/authenticate?oauth_token=" + Url::ParseQuery(left.text).at(0).second).status, 403);
}

} // namespace
} // namespace Orvak::Sandbox
