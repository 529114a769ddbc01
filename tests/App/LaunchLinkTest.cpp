#include "Base/Files.h"
#include "Drive/Driver.h"

#include <gtest/gtest.h>

#include <regex>

namespace Orvak::App {
namespace {

/// The link that the README gives as an example, as the reader would paste it.
std::string ReadmeLink() {
    const auto readme =
        Files::Read(std::filesystem::canonical(Files::ProgramFolder() / "assets").parent_path() / "README.md");
    std::smatch found;
    const std::regex quoted(R"('(https://invite\.[^']+)')");
    if (!readme || !std::regex_search(*readme, found, quoted)) return "";
    return found[1];
}

/// The README's link, given to `velmora` at the first start of a new sandbox, reaches the game as a link that opened
/// it, before anyone signs in, and is claimed by the player who then signs in.
TEST(LaunchLinkTest, TheReadmesInvitationWorksInANewSandbox) {
    const std::string link = ReadmeLink();
    ASSERT_NE(link, "");
    Drive::Driver driver({.settings = {.link = link}});
    driver.RunFile(Files::ProgramFolder() / "journeys" / "signed_in.drive");
    driver.Run(R"(db expect users/friend/profile/referredGames/velmora/usersReferred 1
        db expect ledger:players/{uid}/referredBy "friend"
        db expect events/{game}-2030-01-15/entries/{uid}/score 1000)");
    driver.Quit();
}

} // namespace
} // namespace Orvak::App
