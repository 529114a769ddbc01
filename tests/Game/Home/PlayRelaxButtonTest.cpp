/*
 * Opens the home screen with different next levels and checks the relax button: while locked, it
 * names the level to win, and once open, its tap leads to the start popup.
 */
#include "support/HomeFixture.h"

#include <fmt/format.h>

namespace Orvak::Velmora {
namespace {

class PlayRelaxButtonTest : public Testing::HomeFixture {};

TEST_F(PlayRelaxButtonTest, OpensOnlyOnceTheUnlockLevelHasBeenWon) {
    struct Case {
        std::optional<int> remoteLevel;
        // The level to play next, so the unlock level counts as won only below it: 21 against 21
        // is locked, 22 against 21 is open.
        int nextLevel;
        int unlockLevel;
        bool locked;
    };
    // The remote value stays set for the cases after it.
    for (const Case& c : {Case{{}, 21, 21, true}, {{}, 22, 21, false}, {5, 5, 5, true}, {5, 6, 5, false}}) {
        SCOPED_TRACE(fmt::format("next level {} with the remote value {}", c.nextLevel, c.remoteLevel.value_or(-1)));
        if (c.remoteLevel) SetRemote("velmora_relax_unlock_level", *c.remoteLevel);
        Save().SetNextLevel(c.nextLevel);
        Load("HomeScreen");
        Play("tap #RelaxButton");
        if (c.locked) {
            Play(fmt::format("expect \"Lv {0}\"\n until \"Win level {0} to unlock Relax mode!\"", c.unlockLevel));
        } else {
            Play("absent #Padlock\n until #StartRelaxPopup");
        }
    }
}

} // namespace
} // namespace Orvak::Velmora
