#include "Drive/Driver.h"
#include "Sandbox/World.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

namespace Orvak::Pelto::Auth {
namespace {

/// How the request for a request token comes to be sent again long after it was first signed.
enum class Gap {
    AtTheAlert,   ///< The retries are over, and the player taps Retry later.
    InBackground, ///< The game goes to the background between two automatic retries.
};

std::string Lines(Gap gap, int seconds) {
    if (gap == Gap::AtTheAlert)
        return fmt::format("until \"No connection\"\nskip {}\nnet up\ntap \"Retry\"\n", seconds);
    return fmt::format("wait 0.2\npause\nskip {}\nnet up\nresume\n", seconds);
}

TEST(SignInTwitterTest, ATokenRequestSentAgainAfterAnyWaitGoesOnToTheConsentPage) {
    const std::pair<Gap, int> cases[] = {
        {Gap::AtTheAlert, 600},
        {Gap::AtTheAlert, 3500},
        {Gap::AtTheAlert, 3700},
        {Gap::AtTheAlert, 7200},
        {Gap::InBackground, 600},
        {Gap::InBackground, 3700},
        {Gap::InBackground, 7200},
    };
    Drive::Driver driver;
    std::vector<std::string> signatures;
    const Connection sent = Sandbox::World::Current().network.RequestSent.Connect([&](const Sandbox::Request& request) {
        if (request.path.ends_with("/oauth/request_token")) signatures.push_back(request.Header("authorization"));
    });
    driver.Run(R"(
        until "No, thanks"
        tap "No, thanks"
        until "Sign in with Twitter"
    )");
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto [gap, seconds] = cases[index];
        try {
            driver.Run("net down\ntap \"Sign in with Twitter\"\n" + Lines(gap, seconds) + "until \"Deny\"\n");
        } catch (const std::exception& failure) {
            FAIL() << (gap == Gap::AtTheAlert ? "at the alert" : "in the background") << " for " << seconds
                   << " s: " << failure.what();
        }
        // The player leaves the page, but for the last time, when they choose an account.
        if (index + 1 < std::size(cases)) driver.Run("tap \"Close\"\nuntil \"Cancel\"\ntap \"Cancel\"\nwait 0.5\n");
    }
    driver.Run(R"(
        tap "Ada Fenwick"
        until #ContinueButton
    )");
    driver.Quit();
    // Each attempt has a nonce of its own, also those within one second.
    EXPECT_GT(signatures.size(), 3 * std::size(cases));
    EXPECT_EQ(std::set(signatures.begin(), signatures.end()).size(), signatures.size());
}

} // namespace
} // namespace Orvak::Pelto::Auth
