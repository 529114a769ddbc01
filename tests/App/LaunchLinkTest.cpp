#include "Base/Files.h"
#include "Drive/Driver.h"

#include <gtest/gtest.h>

namespace Orvak::App {
namespace {

/// The address that `velmora --link` is given reaches the game as a link that opened it, before anyone signs in.
TEST(LaunchLinkTest, AnInvitationGivenAtLaunchIsClaimedByThePlayerWhoThenSignsIn) {
    Drive::Driver driver(
        {.settings = {.link = "https://invite.orvak.example/velmora?referralCode=FRIEND01&gameId=velmora"}});
    driver.Run(R"(db set ledger:players/friend/referralCode "FRIEND01")");
    driver.RunFile(Files::ProgramFolder() / "journeys" / "signed_in.drive");
    driver.Run(R"(db expect users/friend/profile/referredGames/velmora/usersReferred 1
        db expect ledger:players/{uid}/referredBy "friend")");
    driver.Quit();
}

} // namespace
} // namespace Orvak::App
