/*
 * Runs the location lookup directly with a token handed in, to check how it retries. A lookup
 * makes up to three attempts, with waits in between on the test clock, and gives an empty result
 * and one report when all of them fail.
 */
#include "Pelto/Service/PlayerLocationService.h"

#include "Pelto/Auth/AuthControl.h"
#include "support/SdkFixture.h"

namespace Orvak::Pelto {
namespace {

using namespace testing;

class PlayerLocationServiceTest : public Testing::SdkFixture {
protected:
    static std::optional<PlayerLocationService::IpApiResult> Locate(std::string token) {
        return Await(PlayerLocationService::GetPlayerLocation(std::move(token), Core()));
    }
};

TEST_F(PlayerLocationServiceTest, ThreeFailuresOfAnyKindAreThreeAttemptsAndThenNothing) {
    SignIn();
    const std::string token = Await(Core().AuthControl().FetchBearerToken());
    // Zero stands for a lost connection.
    for (const int status : {0, 503, 429}) {
        SCOPED_TRACE(status);
        const std::size_t before = Requests("/getIP").size();
        const DateTime start = Clock::UtcNow();
        World().network.SetUp(status != 0);
        // Queues exactly as many refusals as there are attempts, so none is left over for the next
        // status. A lost connection needs none.
        for (int refusal = 0; status != 0 && refusal < 3; ++refusal) World().network.ReplyOnce("/getIP", status, "{}");
        EXPECT_EQ(Locate(token), std::nullopt);
        EXPECT_EQ(Requests("/getIP").size(), before + 3);
        EXPECT_NEAR(TotalSeconds(Clock::UtcNow() - start), 3.5, 0.07);
        World().network.SetUp(true);
    }
    EXPECT_THAT(Reports(), ElementsAre("IpApi failed", "IpApi failed", "IpApi failed"));
}

TEST_F(PlayerLocationServiceTest, AnAttemptWithoutAFreshTokenGoesOnToTheNextWait) {
    // Nobody is signed in when the second attempt asks for a token, and someone is by the third.
    World().network.SetUp(false);
    auto lookup = PlayerLocationService::GetPlayerLocation("given", Core());
    // Lets the first attempt fail and the second come up without a signed-in player before SignIn
    // runs.
    Advance(1);
    SignIn();
    World().network.SetUp(true);
    const auto location = Await(std::move(lookup));
    ASSERT_TRUE(location.has_value());
    EXPECT_EQ(location->status, "success");
    // Three attempts but two requests: the second had no token and sent nothing, yet it did not
    // end the lookup.
    EXPECT_EQ(Requests("/getIP").size(), 2u);
    EXPECT_THAT(Reports(), IsEmpty());
}

} // namespace
} // namespace Orvak::Pelto
