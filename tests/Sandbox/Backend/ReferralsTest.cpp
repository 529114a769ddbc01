/*
 * Follows a referral from the link that one player generates to the claim that another makes, and
 * reads the results from the database: the referrer's count of friends and the claimer's score in
 * the current event. LinkOf signs its player in, and Claim acts for whoever is signed in, so a
 * test has to join the claimer after it has fetched the links. A claim's verdict is in the status
 * field of the JSON, while refusals too arrive with HTTP status 200.
 */
#include "Sandbox/Backend/Features/Draws.h"
#include "support/SandboxFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Sandbox {
namespace {

using namespace testing;

class ReferralsTest : public Testing::SandboxFixture {
protected:
    // Leaves this player signed in. The tests count on that when they read UserId() right after
    // the call.
    static std::string LinkOf(const std::string& handle) {
        Join(handle);
        return Post("/api/v0/user/referral/generate", {{"gameId", "velmora"}}).Data()["referralUrl"].StringOr();
    }

    static Answer Claim(const std::string& code, const std::string& gameId = "velmora") {
        return Post("/api/v0/user/referral/claim", {{"referralCode", code}, {"gameId", gameId}});
    }

    // Works because the code is the first query parameter: "?referralCode=ABCD2345&gameId=velmora"
    // gives "ABCD2345". Without an equals sign npos + 1 wraps to 0, and the text's first eight
    // characters are returned instead of an exception.
    static std::string CodeIn(const std::string& link) { return link.substr(link.find('=') + 1, 8); }
    static int FriendsOf(const std::string& userId) {
        return State().database.Get("users/" + userId + "/profile/referredGames/velmora/usersReferred").IntOr(0);
    }
    static std::int64_t TicketsOf(const std::string& userId) {
        // The event is looked up at each call, so the score is that of the event current at that
        // moment.
        const std::string entry = EventPath(CurrentEventId(World().backend)) + "/entries/" + userId + "/score";
        return State().database.Get(entry).Int64Or();
    }
};

TEST_F(ReferralsTest, APlayerKeepsOneLinkThatPointsAtTheMakersDomain) {
    const std::string link = LinkOf("ada");
    // The whole text has to match, so nothing may follow the game's id. The code's alphabet has no
    // 0 or 1.
    EXPECT_THAT(
        link, MatchesRegex(R"(https://invite\.orvak\.example/velmora\?referralCode=[A-Z2-9]{8}&gameId=velmora)"));
    EXPECT_EQ(Post("/api/v0/user/referral/generate", {{"gameId", "velmora"}}).Data()["referralUrl"], link);
}

TEST_F(ReferralsTest, AClaimCreditsTheReferrerAndTheBonusOnceAndARepeatIsAnsweredAgain) {
    const std::string code = CodeIn(LinkOf("ada"));
    const std::string ada = UserId();
    const std::string ben = Join("ben");
    // Both claims are answered with success, yet the counts below show one friend and one bonus:
    // the repeat repeats the reply and not its effect.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(Claim(code).json["status"], 200);
    EXPECT_EQ(FriendsOf(ada), 1);
    EXPECT_EQ(TicketsOf(ben), 1000);

    const std::string cleoCode = CodeIn(LinkOf("cleo"));
    // Fetching Cleo's link signed her in, so Ben has to come back before he claims. The same
    // handle leads to the same player.
    Join("ben");
    const Answer second = Claim(cleoCode);
    EXPECT_EQ(second.status, 200);
    EXPECT_EQ(second.json["status"], 409);
    EXPECT_EQ(FriendsOf(ada) + FriendsOf(UserId()), 1);
    EXPECT_EQ(TicketsOf(ben), 1000);
}

TEST_F(ReferralsTest, TwoPlayersCannotReferEachOther) {
    const std::string adaCode = CodeIn(LinkOf("ada"));
    const std::string ada = UserId();
    const std::string benCode = CodeIn(LinkOf("ben"));
    const std::string ben = UserId();
    // Ben is signed in here, since his link was fetched last.
    EXPECT_EQ(Claim(adaCode).json["status"], 200);

    Join("ada");
    const Answer traded = Claim(benCode);
    EXPECT_EQ(traded.status, 200);
    EXPECT_EQ(traded.json["status"], 409);
    // The refused trade credits neither side, and the counts from Ben's claim stay as they were.
    EXPECT_EQ(FriendsOf(ben), 0);
    EXPECT_EQ(TicketsOf(ada), 0);
    EXPECT_EQ(FriendsOf(ada), 1);
    EXPECT_EQ(TicketsOf(ben), 1000);
}

TEST_F(ReferralsTest, RefusalsComeInTheEnvelopeAndChangeNothing) {
    const std::string code = CodeIn(LinkOf("ada"));
    struct Case {
        std::string code;
        std::string gameId;
        int status;
    };
    const Case cases[] = {
        {code, "velmora", 400},                        // one's own code
        {"NOSUCHCD", "velmora", 404},                  //
        {"", "velmora", 404},                          //
        {"<b>' OR 1=1; rm -rf /</b>", "velmora", 404}, // outside text is only compared
    };
    // Ada remains signed in throughout, which is what makes the first case a claim of her own
    // code.
    for (const Case& each : cases) {
        const Answer answer = Claim(each.code, each.gameId);
        EXPECT_EQ(answer.status, 200) << each.code;
        EXPECT_EQ(answer.json["status"], each.status) << each.code;
    }
    EXPECT_EQ(FriendsOf(UserId()), 0);
    EXPECT_EQ(TicketsOf(UserId()), 0);
}

} // namespace
} // namespace Orvak::Sandbox
