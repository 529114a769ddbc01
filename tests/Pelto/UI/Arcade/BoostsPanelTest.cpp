/*
 * Runs the tutorial journey, opens the boosts panel and checks that it pages on request and swaps
 * its offer for a closing text once a draw setting changes.
 */
#include "Drive/Target.h"
#include "Pelto/UI/Arcade/ArcadePanelType.h"
#include "support/ScreenFixture.h"

namespace Orvak::Testing {
namespace {

class BoostsPanelTest : public ScreenFixture {
protected:
    BoostsPanelTest() {
        Driver().RunFile(Files::ProgramFolder() / "journeys" / "steps" / "tutorial.drive");
        Sdk().OpenOrvakPanel(Pelto::UI::Arcade::ArcadePanelType::Boosts);
        Play("wait 1");
    }

    static std::size_t Rows() { return Drive::Target{.path = {"Boost"}}.FindAll().size(); }
};

TEST_F(BoostsPanelTest, ShowsAFurtherPageOnRequest) {
    // Pinning the first page at exactly 10 rows lets the later count above 10 prove that the tap
    // added some.
    EXPECT_EQ(Rows(), 10);
    Play("tap \"Show more\"\nwait 0.5");
    EXPECT_GT(Rows(), 10);
}

TEST_F(BoostsPanelTest, StopsOfferingABoostAtTheJackpotsMaximum) {
    Play(R"(expect "Boost now"
            db set events/velmora-2030-01-15/draw/settings/iAPJackpotMaxReached true
            until "as big as it gets"
            absent "Boost now")");
}

} // namespace

} // namespace Orvak::Testing
