/*
 * Plays whole rounds through the game screen by means of short scripts and checks what the player,
 * the save and the analytics are left with. Play runs the taps, shots and waits, after which the
 * tests read the round through Field(), the save through Save() and the configuration through
 * Config(). Some tests call a handler or the round's logic directly, where the moment matters more
 * than the tap. One group repeats a layout check over many device screens, and the last test plays
 * at random, from fixed seeds, to look for rounds that get stuck.
 */
#include "Game/Tessarin/Screens/GameScreen.h"

#include "App/Settings.h"
#include "Base/Random.h"
#include "Drive/Target.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Resources/Resources.h"
#include "Engine/World/Camera.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Board/LevelUtils.h"
#include "Game/Tessarin/Bot/ShotPaths.h"
#include "Game/Tessarin/Bubbles/BoosterBubbles.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Popups/PausePopup.h"
#include "Game/Tessarin/Round/GameState.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Sandbox/World.h"
#include "support/ScreenFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Orvak::Tessarin {
namespace {

using testing::ElementsAre;

class GameScreenTest : public Testing::ScreenFixture {
protected:
    explicit GameScreenTest(Drive::DriverOptions options = {}) : ScreenFixture(std::move(options)) {
        Engine::Resources::AddOverlay(Files::ProgramFolder() / "fixtures" / "SmallLevels");
    }

    // Looks up the current screen on every call, so it follows a change of level. It needs an open
    // screen, and Current() is null once the level has been left.
    static Playfield& Field() { return GameScreen::Current()->Field(); }
    static Velmora::GameDataControl& Save() { return Velmora::GameDataControl::Instance(); }
    static const GameConfiguration& Config() { return GameConfiguration::Main(); }

    /// A finger, which may land on something that covers the button or that is on its way.
    void Tap(const Drive::Target& target) {
        // Taps a point, the centre of the first match, and not the element itself. No match means
        // no tap, so ActAtRandom can name buttons that aren't on screen.
        const auto found = target.FindAll();
        if (!found.empty()) Driver().Tap(found.front().screenRect.Center());
    }

    void TapIfShown(std::string name) { Tap({.path = {std::move(name)}}); }

    // An ended round counts as well, because no input is due back after a win or a loss.
    static bool CanPlayOn() {
        const GameLogic& logic = Field().Logic();
        return Field().CanPlayerShoot() || logic.GameWon() || logic.GameLost();
    }

    /// One thing that a player who does whatever comes to hand might do.
    void ActAtRandom(Random& random) {
        // The default takes about half of the range, so that rounds move forward between the
        // disturbances.
        switch (random.Range(0, 16)) {
        case 0: TapIfShown("Pause"); break;
        case 1:
        case 2:
            Tap({.text = random.Chance(0.7) ? "Continue" : "Restart"});
            Play("wait 0.5");
            // A restart may ask for confirmation, hence the half second before this tap; if no
            // "Yes" is showing, nothing happens.
            Tap({.text = "Yes"});
            break;
        case 3: TapIfShown(std::string(random.Pick(PurchasableBoosterBubbleType::Values))); break;
        case 4: TapIfShown("Crab"); break;
        case 5: TapIfShown(random.Chance(0.5) ? "EnergyOrb" : "SwapBubbles"); break;
        case 6: TapIfShown(random.Chance(0.7) ? "Buy" : "Replay"); break;
        case 7: Play(fmt::format("drag 585 1750 {} {}", random.Range(0, 1170), random.Range(0, 2340))); break;
        default:
            // The angles lie evenly about straight up: 90 - 59 = 31 and 90 + 59 = 149.
            if (Field().CanPlayerShoot()) Play(fmt::format("shoot {}", random.Range(31.0f, 149.0f)));
        }
    }

    // Takes the answers that let a round go on: "Continue" for a pause, "Buy" for the rest. It
    // stops as soon as play can go on, and after five answers at the latest, since a popup may not
    // yield to either button. The caller must have checked that a screen is open.
    void AnswerPopups() {
        for (int answer = 0; answer < 5 && GameScreen::Current()->HasOpenPopup() && !CanPlayOn(); ++answer) {
            if (GameScreen::Current()->FindPopup<PausePopup>()) Tap({.text = "Continue"});
            TapIfShown("Buy");
            Play("wait 1");
        }
    }

    // Keeps the order of the events and any repeats, so a comparison with one result also shows
    // that no second one was logged.
    static std::vector<std::string> LoggedResults() {
        std::vector<std::string> results;
        for (const auto& event : Sandbox::World::Current().cloud.Analytics().Events()) {
            if (event.name == "level_complete") results.push_back(event.details["lvl_result"].StringOr());
        }
        return results;
    }
};

TEST_F(GameScreenTest, OnlyTheFirstWinPaysTicketsAndAWorseReplayKeepsTheRecord) {
    Save().SetNextLevel(901);
    Play("level 901\n shoot 90\n until #WinPopup 20\n wait 1");
    const int tickets = Sdk().Tickets();
    EXPECT_GT(tickets, 0);
    EXPECT_EQ(Save().LevelScore(901), (Velmora::GameLevel{Field().State().Score, 1}));
    EXPECT_EQ(std::pair(Save().NextLevel(), Save().UnlockedNextLevel()), std::pair(902, true));

    // Puts a record in place by hand that the same single shot won't beat, which makes the replay
    // the worse result.
    Save().SetLevelScore(901, 5000, 3);
    Play("tap #Replay\n wait 1\n shoot 90\n until #WinPopup 20\n wait 1");
    EXPECT_EQ(Sdk().Tickets(), tickets);
    EXPECT_EQ(Save().LevelScore(901), (Velmora::GameLevel{5000, 3}));
    // The next level was already 902 before the replay, so this win unlocks nothing.
    EXPECT_EQ(std::pair(Save().NextLevel(), Save().UnlockedNextLevel()), std::pair(902, false));
    EXPECT_EQ(Save().TotalRoundsPlayed(), 2);

    Play("tap #Leave\n wait 2");
    EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 0.6f);
}

/// A level on a device's screen, given as on the command line.
class GameScreenOnDeviceTest : public GameScreenTest, public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    // The screen has to be known before the base class starts the driver, so the options come from
    // a static function. GetParam() can already be used here, as the parameter is set before the
    // fixture is built.
    GameScreenOnDeviceTest() : GameScreenTest(OnScreen(std::get<0>(GetParam()))) {}

    static Drive::DriverOptions OnScreen(std::string_view screen) {
        Drive::DriverOptions options;
        options.settings.screen = App::ParseScreen(screen).value();
        return options;
    }

    /// The screen height of a world height.
    static float OnScreen(float height) { return Field().Camera().WorldToScreenPoint({0, height}).y; }

    /// Shoots a bubble that matches nothing into a new row under the lowest one.
    void AddRow() {
        // GetGround() is the index of the lowest row, counted from 0, so a slot with a greater row
        // lies below the board.
        const Level& grid = Field().Board().Grid();
        const int ground = grid.GetGround();
        for (const ShotPath& path : FindShotPaths(Field())) {
            if (path.slot.Row <= ground) continue;
            const BubbleList beside = LevelUtils::GetNeighbours(grid, path.slot);
            // Looks for a colour that no neighbour of the slot has, so that the bubble stays and
            // the row is really added. Neighbours that aren't colour bubbles rule nothing out.
            const auto lone = std::ranges::find_if(Field().Info().AvailableColors, [&](ColorBubbleType color) {
                return std::ranges::none_of(beside, [&](Bubble* bubble) {
                    const auto* colored = As<ColorBubble>(bubble);
                    return colored && colored->Type() == color;
                });
            });
            // Every available colour is already beside this slot; another path may end at a slot
            // with fewer colours around it.
            if (lone == Field().Info().AvailableColors.end()) continue;
            Field().Deck().CreateBoosterColorBubble(*lone, 0);
            Play(fmt::format("wait 1\n shoot {}\n wait 2", path.angle));
            return;
        }
        // FAIL() leaves only this helper, not the test that called it. The test then stops at its
        // own check of the number of rows.
        FAIL() << "No shot reaches the row under the lowest one.";
    }
};

// The rule the player needs: while the board's rows fit between the bar and the launcher, its top line and the
// leaves are below the bar wherever the board stands; a board that doesn't fit keeps clear of the launcher.
TEST_P(GameScreenOnDeviceTest, TheTopLineAndTheLeavesStayBelowTheTopBarWhileTheBoardFits) {
    // Screen heights grow upwards, so Max().y is an element's upper edge. The result is -1 if
    // nothing has the name, which lets a level have only one of the two kinds; the check that top
    // is above 0 catches a level with neither.
    const auto highest = [](std::string name) {
        const auto found = Drive::Target{.path = {std::move(name)}}.FindAll();
        float top = -1;
        for (const auto& element : found) top = std::max(top, element.screenRect.Max().y);
        return top;
    };
    Play(fmt::format("level {}\n until #LevelGoalsPopup\n wait 2", std::get<1>(GetParam())));
    const Board& board = Field().Board();
    const int rows = board.Grid().GetGround() + 1;
    // The first pass measures the board as loaded, the next three with one row more each.
    for (int shots = 0; shots <= 3; ++shots) {
        if (shots > 0) AddRow();
        SCOPED_TRACE(shots);
        ASSERT_EQ(board.Grid().GetGround() + 1, rows + shots);
        const float bar = Drive::Target{.path = {"TopBar"}}.FindAll().at(0).screenRect.Min().y;
        // The launcher's upper edge, half a tile above the centre of its primary place; the next
        // line takes the lower edge of the last row in the same way.
        const float launcher = OnScreen(Field().Launcher().primary.y + board.Layout().TileHeight / 2);
        const float bottom = OnScreen(board.PositionOf({rows + shots - 1, 0}).y - board.Layout().TileHeight / 2);
        const float top = std::max(highest("TopLine"), highest("Leaf"));
        ASSERT_GT(top, 0);
        // Compares heights and not positions, so a board that would fit but stands too high still
        // fails. With the bar at 2100 and the launcher at 500 there are 1600 px: a board of 1500
        // must keep its top at or below 2100, while one of 1700 need only keep its bottom at or
        // above 500.
        if (top - bottom <= bar - launcher) {
            EXPECT_LE(top, bar) << "The board fits, with " << bar - launcher - (top - bottom) << " px to spare.";
        } else {
            EXPECT_GE(bottom, launcher) << "The board is too tall for the screen.";
        }
    }
}

// The usual tall phone; screens wider for their height or narrow in dp, where a six-row board reaches the bar; 4:3 and
// 16:10 tablets; a 1080p phone at 640 dpi, whose bar reaches below the line where a board is pinned, so that a board
// held under it must not count as pinned. Each with the first three levels that bring in the leaves, of six rows.
INSTANTIATE_TEST_SUITE_P(Screens, GameScreenOnDeviceTest,
    testing::Combine(testing::Values("1170x2340@480", "800x1280@213", "1080x1920@560", "480x854@240", "1080x1800@420",
                         "1536x2048@320", "1200x1600@320", "1600x2560@320", "1080x1920@420", "1080x1920@640"),
        testing::Values(2, 6, 12)),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "1170x2340@480" with level
        // 2 becomes "1170x2340_480_level2". The ten screens and three levels give 30 tests, whose
        // names must differ.
        std::string screen = std::get<0>(info.param);
        std::ranges::replace_if(screen, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return fmt::format("{}_level{}", screen, std::get<1>(info.param));
    });

TEST_F(GameScreenTest, RunningOutOffersMoreBubblesAndGivingUpCostsALife) {
    Play("db set users/{uid}/games/{game}/account/bank/hardCurrency 6\n level 902");
    const int lives = Save().NumLives();
    // These two shots use up the level's own bubbles, and the purchase then adds the configured
    // extra ones.
    Play("shoot 90 2\n until #OutOfBubblesPopup\n tap #Buy\n wait 1");
    EXPECT_EQ(Field().Deck().NumBubblesLeft(), Config().NumExtraBubbles);

    Play("shoot 80 99\n until #OutOfBubblesPopup\n tap #GiveUp\n until #LosePopup");
    // Counts the bubbles of both stretches: with 5 extra ones, for instance, it would be 2 + 5 =
    // 7.
    EXPECT_EQ(Field().State().UsedBubbles, 2 + Config().NumExtraBubbles);
    EXPECT_EQ(Save().NumLives(), lives - 1);
    EXPECT_TRUE(Save().IsNewLevel(902));
    EXPECT_THAT(LoggedResults(), ElementsAre("fail"));
}

TEST_F(GameScreenTest, ARestartFromThePauseCallsOffTheEndOfTheOldRound) {
    // The second shot is the last bubble, so the old round is about to offer more when the pause
    // opens.
    Play("level 902\n shoot 90 2\n tap #Pause\n until #PausePopup");
    Field().Logic().RestartGame();
    // Three seconds leave time for an offer still pending from the old round to show itself.
    Play("tap \"Continue\"\n wait 3\n absent #OutOfBubblesPopup");
    EXPECT_TRUE(Field().CanPlayerShoot());
    EXPECT_EQ(Field().State().Moves, 0);

    const std::vector<Dynamic> starts = Events("level_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0]["level"], 902);
    EXPECT_EQ(starts[1]["level"], 902);
    // A restart is a round of its own in the analytics, although the level is the same.
    EXPECT_NE(starts[0]["round_id"], starts[1]["round_id"]);
}

TEST_F(GameScreenTest, AContinueFromAPauseTakenMidShotLeavesTheShotItsLock) {
    Play("level 902\n shoot 90");
    // Calls the handlers directly, so that pause and continue both fall within the shot's short
    // flight or its resolving.
    GameScreen::Current()->OnPauseButtonPressed();
    Play("wait 0.05");
    GameScreen::Current()->FindPopup<PausePopup>()->OnContinueButtonPressed();
    EXPECT_TRUE(Field().IsInputLocked()) << "the shot is still on its way or being resolved";
    Play("wait 3");
    EXPECT_TRUE(Field().CanPlayerShoot());

    Play("tap #Pause\n until #PausePopup\n tap \"Continue\"\n wait 1");
    EXPECT_TRUE(Field().CanPlayerShoot()) << "a pause taken between shots gives input back";
}

TEST_F(GameScreenTest, ABoosterButtonSpendsABoosterOrOffersSome) {
    Save().SetBoosterCount("circleBomb", 1);
    Save().SetBoosterCount("rainbowBubble", 1);
    // The level doesn't offer the rainbow, so that tap must change nothing; the bomb's tap loads
    // it and uses up the only one, after which its button offers more.
    Play("level 902\n wait 4.5\n tap #rainbowBubble\n tap #circleBomb\n expect #circleBomb/More");
    EXPECT_NE(As<BombBoosterBubble>(Field().Deck().CurrentBubble()), nullptr);
    EXPECT_EQ(Save().BoosterCount("circleBomb"), 0);
    EXPECT_EQ(Save().BoosterCount("rainbowBubble"), 1) << "the level does not offer it";
    EXPECT_EQ(Field().State().Moves, 0);

    Play("tap #superAim\n until #BuyBoostersPopup");
}

TEST_F(GameScreenTest, InRelaxModeABoosterHasOneUseAndARetryStartsAfresh) {
    Save().SetBoosterCount("circleBomb", 3);
    // The second tap comes with two bombs still in stock, so it's the limit of one use that locks
    // the button and not an empty count.
    Play("level 0\n wait 4.5\n tap #circleBomb\n shoot 90\n wait 3\n tap #circleBomb\n expect #circleBomb/Locked");
    EXPECT_EQ(Save().BoosterCount("circleBomb"), 2);

    Field().Logic().RestartGame();
    Play("wait 0.1\n absent #circleBomb/Locked");
    EXPECT_EQ(Events("level_start").size(), 2u);
    EXPECT_EQ(Events("level_start").at(0)["level"], 0);
    EXPECT_EQ(GameScreen::Current()->Canvas().Find("Score")->Get<Ui::LabelWidget>()->Text(), "0");
}

TEST_F(GameScreenTest, MissedTicketsAreSubmittedOnce) {
    Driver().Allow("No tickets to submit");
    Play("level 0");
    Field().State().ticketsSpawned = 8;
    Field().State().ticketEarned = 5;
    // 8 spawned less 5 earned leaves 3 to submit; a second submission would make it 6.
    for (int i = 0; i < 2; ++i) GameScreen::Current()->SubmitMissedTickets();
    Play("wait 1");
    EXPECT_EQ(Sdk().Tickets(), 3);
}

TEST_F(GameScreenTest, ScoresAreKeptWhenScheduledSoThatOnesQueuedBehindAnotherOutlastTheRun) {
    // Holding the request keeps the first score under way, so the second has to queue behind it.
    // After the restart both must arrive: 3 + 4 = 7.
    Play("net hold /submit-score");
    GameScreen::SendOnlyTickets(3);
    GameScreen::SendOnlyTickets(4);
    Play("wait 1");
    Driver().Restart();
    Play("wait 5\n db expect events/velmora-2030-01-15/entries/{uid}/score 7");
}

TEST_F(GameScreenTest, NoSequenceOfShotsAndTapsLeavesTheRoundWithoutInput) {
    Play(R"(db set device:remoteConfig/active/velmora_crab_unlock_level "1")");
    Play("db set users/{uid}/games/{game}/account/bank/hardCurrency 5000");
    for (std::uint64_t seed = 0; seed < 6; ++seed) {
        // The seed fixes the choices and waits, and the failure message names it with the action.
        // A level still open from the seed before is played on, not entered anew, so a seed run
        // alone may start from another state.
        Random random(seed);
        for (const std::string_view booster : PurchasableBoosterBubbleType::Values) Save().SetBoosterCount(booster, 9);
        Save().SetNumLives(5);
        const std::string enter = "level 903\n wait 2";
        for (int action = 1; action <= 120; ++action) {
            // The end popups' other button leaves the level.
            if (!GameScreen::Current()) Play(enter);
            ActAtRandom(random);
            // Waits of up to 0.6 seconds let the next action fall in the middle of a flight, a pop
            // or a popup's opening.
            Play(fmt::format("wait {}", random.Range(0.0f, 0.6f)));
            // Checks only after every fourth action, 30 times a seed at most, so that disturbances
            // can pile up in between. Without a screen there is no round to check.
            if (action % 4 != 0 || !GameScreen::Current()) continue;

            // Once the popups have been answered, either the player can shoot again soon or the round has ended.
            AnswerPopups();
            ASSERT_TRUE(Driver().WaitUntil(CanPlayOn, 5)) << "seed " << seed << ", action " << action;
        }
    }
}

} // namespace
} // namespace Orvak::Tessarin
