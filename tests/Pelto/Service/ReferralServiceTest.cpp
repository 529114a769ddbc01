/*
 * Follows a referral code from the link that brings it, through the preference that keeps it, to
 * the claim that uses it up. The link handler stores the code, and a claim at start-up or on a
 * direct call takes it out again. Kept reads the stored code, so an empty result means that none
 * arrived or that it was already claimed. The last test covers the other direction, where the
 * player asks for a link of their own.
 */
#include "Pelto/Service/ReferralService.h"

#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/UserPrefs.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto {
namespace {

using namespace testing;

class ReferralServiceTest : public Testing::SignedInFixture {
protected:
    explicit ReferralServiceTest(Start start = Start::Now) : SignedInFixture({}, start) {}

    static ReferralService& Service() { return Services().ReferralService(); }
    static std::string Kept() { return Core().UserPrefs().LastReferralCode(); }
    static std::string Token() { return Await(Core().AuthControl().FetchBearerToken()); }
};

class ReferralStartUpTest : public ReferralServiceTest {
protected:
    // Leaves the start-up to the test body, so that a link can open the app before anyone is
    // signed in.
    ReferralStartUpTest() : ReferralServiceTest(Start::Later) {}
};

TEST_F(ReferralStartUpTest, ALinkThatOpensTheAppBeforeSignInIsClaimedOnceAtStartUp) {
    World().state.ledger.Set("players/friend/referralCode", "FRIEND01");
    World().OpenLink("https://invite.orvak.example/velmora?referralCode=FRIEND01&gameId=velmora");
    StartUp();
    EXPECT_EQ(Kept(), "");
    // The friend's count of 1 shows that the claim reached the server, while the empty preference
    // shows that the code was used up.
    EXPECT_EQ(Stored("users/friend/profile/referredGames/{game}/usersReferred"), 1);
    // With no code kept, another call sends nothing, so the number of claims stays at one.
    Await(Service().TryClaimingReferralCode(Token()));
    EXPECT_THAT(Requests("/referral/claim"), SizeIs(1));
}

TEST_F(ReferralServiceTest, OnlyALinkOfTheMakersDomainWithBothValuesLeavesItsCode) {
    const std::string host = "https://invite.orvak.example/velmora";
    // One character over the limit, to be refused as a whole and not cut short.
    const std::string huge(ReferralService::MaxCodeLength + 1, 'A');
    struct Case {
        std::string link;
        std::string kept;
        std::string report;
    };
    // The host must be the maker's domain or lie below it, in upper or lower case; a name that
    // merely contains it is ignored without a report. On a matching host, a missing, empty, too
    // long or badly encoded value leaves no code and one report. Values are kept as they stand, so
    // %3C is not decoded, and "A=B" gives "A" because the second "=" ends the value. A link for
    // another game is reported but its code is kept.
    const Case cases[] = {
        {host + "?referralCode=AB12&gameId=velmora", "AB12", ""},
        {"https://orvak.example/?referralCode=AB12&gameId=velmora", "AB12", ""},
        {"https://INVITE.Orvak.Example/?referralCode=AB12&gameId=velmora", "AB12", ""},
        {"https://orvak.example.evil.test/?referralCode=AB12&gameId=velmora", "", ""},
        {"https://invite.orvak.example.evil.example/?referralCode=AB12&gameId=velmora", "", ""},
        {"https://evilorvak.example/?referralCode=AB12&gameId=velmora", "", ""},
        {"https://elsewhere.example/?referralCode=AB12&gameId=velmora", "", ""},
        {"not a link", "", ""},
        {host, "", "Invalid referral query parameters"},
        {host + "?referralCode=AB12", "", "Invalid referral query parameters"},
        {host + "?referralCode=&gameId=velmora", "", "Invalid referral query parameters"},
        {host + "?utm&referralCode=A=B&gameId=velmora", "A", ""},
        {host + "?referralCode=%3Cb%3E&gameId=velmora", "%3Cb%3E", ""},
        {host + "?referralCode=<b>$(reboot)</b>&gameId=velmora", "<b>$(reboot)</b>", ""},
        {host + "?referralCode=" + huge + "&gameId=velmora", "", "Invalid referral query parameters"},
        {host + "?referralCode=A\xff&gameId=velmora", "", "Invalid referral query parameters"},
        {host + "?referralCode=AB12&gameId=other", "AB12",
            "User trying to claim referral: AB12, from game: other, when in game: velmora"},
    };
    for (const Case& each : cases) {
        // Clears the code of the case before, which would otherwise show up in a case that expects
        // none.
        Core().UserPrefs().SetLastReferralCode("");
        const std::size_t reportsBefore = Reports().size();
        Service().HandleDynamicLink(each.link);
        Pump();
        EXPECT_EQ(Kept(), each.kept) << each.link;
        const std::vector<std::string> reports = Reports();
        EXPECT_EQ(reports.size() - reportsBefore, each.report.empty() ? 0u : 1u) << each.link;
        // Checks the size again, since a failed expectation above does not stop the loop and there
        // may be no report to read.
        if (!each.report.empty() && reports.size() > reportsBefore) EXPECT_EQ(reports.back(), each.report);
    }
}

TEST_F(ReferralServiceTest, AClaimThatFailsIsNotTriedAgain) {
    Core().UserPrefs().SetLastReferralCode("AB12");
    World().network.ReplyOnce("/api/v0/user/referral/claim", 400, "{}");
    EXPECT_TRUE(FailureOf(Service().TryClaimingReferralCode(Token())));
    // The code is dropped even though the claim failed, so the second call has nothing to claim
    // and sends no request.
    EXPECT_EQ(Kept(), "");
    Await(Service().TryClaimingReferralCode(Token()));
    EXPECT_THAT(Requests("/referral/claim"), SizeIs(1));
}

TEST_F(ReferralServiceTest, TheOwnLinkIsAskedForAnewAndARefusalIsYielded) {
    const auto first = Await(Service().GetOrGenerateReferralCode());
    EXPECT_EQ(first.status, 200);
    EXPECT_THAT(first.data.referralUrl, StartsWith("https://invite.orvak.example/velmora?referralCode="));
    // The link is the same both times, but it was requested again and not taken from memory, as
    // the count of three at the end shows.
    EXPECT_EQ(Await(Service().GetOrGenerateReferralCode()).data.referralUrl, first.data.referralUrl);
    // The refusal comes inside a reply with HTTP status 200. The caller gets the body's 403 and
    // message, with the link left empty and not filled from the earlier reply.
    World().network.ReplyOnce("/api/v0/user/referral/generate", 200, R"({"status": 403, "msg": "Not now"})");
    const auto refused = Await(Service().GetOrGenerateReferralCode());
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.msg, "Not now");
    EXPECT_EQ(refused.data.referralUrl, "");
    EXPECT_THAT(Requests("/referral/generate"), SizeIs(3));
}

} // namespace
} // namespace Orvak::Pelto
