/*
 * Runs the life counter on the home screen from a prepared save and reads the outcome from the
 * save, the badge and the recorded events. Most tests set the lives and the due time through
 * `Leave`, then let a script tap and wait. The last one restarts the app instead, to see what
 * quitting in each place costs.
 */
#include "Game/Lives/CheckForFreeLives.h"

#include "Engine/Resources/Resources.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "support/HomeFixture.h"

#include <fmt/format.h>

namespace Orvak::Velmora {
namespace {

class LivesTest : public Testing::HomeFixture {
protected:
    // Sets up a player who comes back to the game: a negative `secondsToNext` puts the due time in
    // the past. Both values must be saved before `CheckLives`, which works out from them what has
    // been earned.
    void Leave(int lives, double secondsToNext) {
        Save().SetNumLives(lives);
        Save().SetNextLifeTime(Clock::LocalNow() + Seconds(secondsToNext));
        CheckForFreeLives::Current()->CheckLives();
    }

    const int price = Tessarin::GameConfiguration::Main().LivesRefillCost;
};

TEST_F(LivesTest, CatchesUpWithTheTimeThatHasPassed) {
    struct Case {
        int lives;
        double secondsToNext;
        int expectedLives;
        const char* badge;
    };
    // A life takes 600 seconds. With 1500.5 seconds overdue, lives fell due 1500.5, 900.5 and
    // 300.5 seconds ago, so 1 becomes 4 and about five minutes remain, while 2 reaches the limit
    // of 5. The wait of 4e9 seconds would overflow a 32-bit count and must still end at 5.
    for (const Case& c : {Case{2, -1500.5, 5, "Full"}, {1, -1500.5, 4, "05:00"}, {0, -0.5, 1, "10:00"},
             {3, 125.5, 3, "02:05"}, {0, -4e9, 5, "Full"}}) {
        Leave(c.lives, c.secondsToNext);
        EXPECT_EQ(Save().NumLives(), c.expectedLives) << c.badge;
        Play(fmt::format(R"(expect "{}")", c.badge));
    }
}

TEST_F(LivesTest, ACountdownFromZeroEndsAndAnIntervalOfZeroIsNeverUsed) {
    Driver().Allow("Life interval cannot be equal to 0");
    SetRemote("velmora_life_interval", 0);
    Leave(1, 0.5);
    Play("wait 4");
    EXPECT_EQ(Save().NumLives(), 2);
    // A badge just under ten minutes shows that the next countdown runs on the usual interval, not
    // on the remote zero.
    Play(R"(expect "09:58")");
}

TEST_F(LivesTest, SpendingALifeKeepsTheRunningCountdown) {
    Leave(3, 90.5);
    // The count is already below the limit, so a countdown is running; restarting it here would
    // make the player wait longer for the next life.
    const auto due = Save().NextLifeTime();
    CheckForFreeLives::Current()->RemoveLife();
    EXPECT_EQ(Save().NumLives(), 2);
    EXPECT_EQ(Save().NextLifeTime(), due);
}

TEST_F(LivesTest, ARefillIsCelebratedOnlyOnceItsPaymentHasStarted) {
    SetGems(price);
    Leave(0, 300);
    RunLongJob(3);
    // While the long job runs, this first tap must neither give lives nor send the event, so the
    // single event counted below belongs to the second tap.
    Play("tap #Lives\n tap #Refill\n wait 3");
    EXPECT_EQ(Save().NumLives(), 0);
    EXPECT_TRUE(Events("no_more_live_pop_up").empty());

    Play("tap #Refill\n wait 1\n expect \"Full\"\n expect \"5\"");
    EXPECT_EQ(std::pair(Save().NumLives(), Save().NumGems()), std::pair(5, 0));
    EXPECT_EQ(Events("no_more_live_pop_up").size(), 1U);
    EXPECT_EQ(Events("no_more_live_pop_up")[0]["window_action"], "buyLives");
    EXPECT_EQ(Events("view_buy_lives").size(), 1U);
}

TEST_F(LivesTest, ARefillWhoseGemsWentMeanwhileTakesAndGivesNothing) {
    SetGems(price - 1);
    Leave(0, 300);
    // As if the popup had seen a balance that another device has since spent.
    ASSERT_TRUE(CheckForFreeLives::Current()->RefillLives());
    // `RefillLives` has returned true although one gem is short, so its result does not mean that
    // lives were given. The wait lets the payment run its course before the balance is checked.
    Play("wait 1");
    EXPECT_EQ(std::pair(Save().NumLives(), Save().NumGems()), std::pair(0, price - 1));
}

TEST_F(LivesTest, TooFewGemsLeadThroughTheShopAndBack) {
    SetGems(price - 1);
    Leave(0, 300);
    Play("tap #Lives\n tap #Refill\n until #ShopPopup\n tap #ShopPopup/CloseButton\n until #Refill");
    EXPECT_EQ(Save().NumLives(), 0);
}

TEST_F(LivesTest, QuittingTheAppCostsALifeOnlyInANumberedRoundStillInPlay) {
    const struct {
        const char* where;
        const char* script;
        // Lives left of 5 after the restart. Giving up has already taken one before the lose
        // popup, so that case must end at 4 and not at 3.
        int lives;
    } cases[]{
        {"at home", "", 5},
        {"in a level", "level 1", 4},
        {"out of bubbles", "level 902\n shoot 90 2\n until #OutOfBubblesPopup 20", 4},
        {"in a relax round", "level 0\n wait 1", 5},
        {"on the win popup", "level 901\n shoot 90\n until #WinPopup 20", 5},
        {"on the lose popup, which took the life",
            "level 902\n shoot 90 2\n until #OutOfBubblesPopup 20\n"
            " tap #GiveUp\n until #LosePopup 10",
            4},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.where);
        // The save outlives the restart, so each case has to undo the loss of the one before.
        Save().SetNumLives(5);
        Play(fmt::format("{}\n restart\n until #PlayButton", test.script));
        EXPECT_EQ(Save().NumLives(), test.lives);
        // The new run starts without the small levels.
        Engine::Resources::AddOverlay(Files::ProgramFolder() / "fixtures" / "SmallLevels");
    }
}

} // namespace
} // namespace Orvak::Velmora
