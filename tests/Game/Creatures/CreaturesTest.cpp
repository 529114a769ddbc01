/*
 * Tests the crab, which sells a bubble for gems, and the firefly, which gives a booster for an ad.
 * Both are called into a running round and tapped while shots, jobs or popups are under way. The
 * tests then check three things together: what the player received, what it cost, and whether the
 * launcher is locked or free. The crab's offer also has to follow the board, so two tests fire
 * exact shots that take chosen colours off and compare the offer with the colours left.
 */
#include "Drive/Target.h"
#include "Engine/Ui/Widgets/ImageWidget.h"
#include "Game/Creatures/Crab.h"
#include "Game/Creatures/Firefly.h"
#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Bot/ShotPaths.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "Game/Tessarin/Hud/GameHud.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Launcher/Shooter.h"
#include "Game/Tessarin/Round/GameState.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "support/HomeFixture.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace Orvak::Velmora {
namespace {

using Tessarin::ColorBubbleType;
using Tessarin::GameConfiguration;
using Tessarin::GameScreen;

class CreaturesTest : public Testing::HomeFixture {
protected:
    // The chances are set before the round starts: a crab is certain to pass its roll, and the
    // round begins without a firefly. A test that needs other values sets them and, where the
    // round has to see them from its start, plays the level again.
    CreaturesTest() {
        SetRemote("velmora_crab_spawn_chance", 100);
        SetRemote("velmora_firefly_superaim_spawn_chance", 0);
        SetRemote("velmora_firefly_powerup_spawn_chance", 0);
        Play("level 902\n wait 2");
    }

    static GameScreen& Screen() { return *GameScreen::Current(); }
    static Tessarin::Playfield& Field() { return Screen().Field(); }

    // The wait gives the crab time to walk to its place, so that a tap by name finds it at rest.
    void CallCrab() {
        CrabControl::Instance().SpawnCrab(Screen(), Screen().Hud().Crabs());
        Play("wait 2");
    }

    // The chance is raised right before the call, so that the firefly does not depend on luck. The
    // wait lets it fly well into the screen before a test taps it.
    void CallFirefly(FireflyControl::BoosterCategory category) {
        SetRemote("velmora_firefly_superaim_spawn_chance", 100);
        SetRemote("velmora_firefly_powerup_spawn_chance", 100);
        FireflyControl::Instance().SpawnFirefly(category, Screen(), Screen().Hud().Fireflies());
        SetRemote("velmora_firefly_superaim_spawn_chance", 0);
        Play("wait 5");
    }

    /// The middle of the crab as it stands, dances or walks: a player taps it again while it dances after a purchase.
    void TapCrab() { Driver().Tap(Drive::Target{.path = {"Crab"}}.FindAll().at(0).screenRect.Center()); }

    /// The driver's own tap waits for its target to come to rest, which a firefly never does.
    void TapFirefly() { Driver().Tap(Screen().Canvas().Find("Firefly")->Position()); }
};

TEST_F(CreaturesTest, TheCrabSellsForExactlyItsPriceButNotWhileAJobRuns) {
    const GameConfiguration& config = GameConfiguration::Main();
    // A colour chance of 100 makes the crab offer a colour bubble and 0 a booster, and each has
    // its own price.
    for (const auto& [colorChance, price] :
        {std::pair(100, config.CrabRegularBubbleCost), {0, config.CrabBoosterCost}}) {
        SetRemote("velmora_crab_color_bubble_chance", colorChance);
        // Exactly the price: a purchase leaves 0, and a second charge or a wrong price would show.
        SetGems(price);
        Play("level 902\n wait 2");
        CallCrab();
        // The first tap falls while the job is running and must neither sell nor charge. The wait
        // after it outlasts the job, so the same crab can sell at the second tap.
        RunLongJob(1);
        Play("tap #Crab\n wait 1");
        EXPECT_FALSE(Field().Deck().IsSpecialBubbleActive());
        EXPECT_EQ(Save().NumGems(), price);

        Play("tap #Crab\n wait 1");
        EXPECT_TRUE(Field().Deck().IsSpecialBubbleActive());
        EXPECT_EQ(Save().NumGems(), 0);
        EXPECT_TRUE(Field().CanPlayerShoot());
        Play("gone #Crab");
    }
}

TEST_F(CreaturesTest, TheCrabSellsOnlyAColourThatTheShotInFlightLeavesOnTheBoard) {
    // Level 904: where a shot of each colour lands to take that colour off, with the colours left after it.
    struct Case {
        ColorBubbleType shot;
        Tessarin::Slot slot;
        std::set<ColorBubbleType> left;
    };
    using enum ColorBubbleType;
    // A blue shot landing at {1, 2} leaves green and red, for instance, while a green one empties
    // the board.
    const std::vector<Case> cases{{Blue, {1, 2}, {Green, Red}}, {Red, {1, 6}, {Green, Blue}}, {Green, {1, 4}, {}}};
    SetRemote("velmora_crab_color_bubble_chance", 100);
    SetGems(100 * GameConfiguration::Main().CrabRegularBubbleCost);

    // The launcher deals the colours at random, and the crab picks one at random: each is tried a few times.
    std::map<ColorBubbleType, int> tried;
    // Twelve rounds for three colours give about four tries each; the check after the loop asks
    // for at least two, so that no colour goes untested by chance.
    for (int round = 0; round < 12; ++round) {
        Play("level 904\n wait 2");
        const auto* current = Tessarin::As<Tessarin::ColorBubble>(Field().Deck().CurrentBubble());
        ASSERT_TRUE(current);
        const Case& taken = *std::ranges::find(cases, current->Type(), &Case::shot);
        SCOPED_TRACE(fmt::format("round {}, a shot of {}", round, Tessarin::NameOf(taken.shot)));
        // The search lists where shots can land together with their angles. Looking up the wanted
        // slot gives the angle to shoot at.
        const auto paths = Tessarin::FindShotPaths(Field());
        const auto path = std::ranges::find(paths, taken.slot, &Tessarin::ShotPath::slot);
        ASSERT_NE(path, paths.end());
        ++tried[taken.shot];

        // The crab comes as the shot leaves, and is tapped once it stands.
        Play(fmt::format("shoot {}\n tap #Crab\n wait 2", path->angle));
        std::set<ColorBubbleType> onBoard;
        for (Tessarin::Bubble* bubble : Field().Board().Grid().Bubbles()) {
            if (const auto* colored = Tessarin::As<Tessarin::ColorBubble>(bubble)) onBoard.insert(colored->Type());
        }
        // If the shot had missed its colour, the checks below would judge the offer against the
        // wrong board, so the test stops here.
        ASSERT_EQ(onBoard, taken.left) << "the shot took its colour off";

        // A bought bubble has a type of its own, which tells it from a colour bubble that the
        // launcher dealt.
        const auto* bought = Tessarin::As<Tessarin::BoosterColorBubble>(Field().Deck().CurrentBubble());
        if (taken.left.empty()) {
            // With an empty board, the tap on the crab must leave the launcher without a special
            // bubble.
            EXPECT_FALSE(Field().Deck().IsSpecialBubbleActive()) << "nothing is left to sell";
        } else {
            ASSERT_TRUE(bought) << "the tap bought the offer";
            EXPECT_TRUE(taken.left.contains(bought->Type()))
                << Tessarin::NameOf(bought->Type()) << " is not on the board";
        }
    }
    for (const Case& each : cases) EXPECT_GE(tried[each.shot], 2) << Tessarin::NameOf(each.shot);
}

TEST_F(CreaturesTest, TheCrabOffersAgainWhenItsColourLeavesTheBoardWhileItStands) {
    // Level 905: a colour's pair, and where a shot of that colour takes the pair off or hangs under it.
    using enum ColorBubbleType;
    // For blue, a shot to {1, 2} takes the pair off, and one to {2, 1} hangs under it when it has
    // another colour.
    const std::map<ColorBubbleType, std::pair<Tessarin::Slot, Tessarin::Slot>> slots{
        {Blue, {{1, 2}, {2, 1}}}, {Red, {{1, 5}, {2, 4}}}, {Green, {{1, 8}, {2, 7}}}};
    enum class Step {
        /// A shot takes the pair of the crab's colour off.
        Take,
        /// A shot takes the pair of another colour off.
        TakeOther,
        /// A shot of the crab's colour hangs under another colour's pair, ...
        Hang,
        /// ... and then drops with that pair.
        Drop,
        /// The crab is tapped once the shot has been resolved.
        Tap,
    };
    using enum Step;
    // Each case runs in a fresh round with one crab. In the drop case, say the crab offers red: a
    // red bubble is hung under the blue pair, then the red pair is taken off. Red is still on the
    // board, so the offer must stay. Taking the blue pair off drops the hung red bubble as well,
    // and now the crab has to offer green.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[]{
        {"taken by the next shot", {Take, Tap}},
        {"taken by a later shot", {TakeOther, Take, Tap}},
        {"taken by a drop", {Hang, Take, Drop, Tap}},
        {"a second purchase from the same crab", {Tap, Take, Tap}},
        {"no colour left", {Take, Take, Take, Tap}},
    };
    SetRemote("velmora_crab_color_bubble_chance", 100);
    const int price = GameConfiguration::Main().CrabRegularBubbleCost;

    // Reads the board as it will be once the waves under way are done, not as it looks now. That
    // is what lets the loop judge the sign a moment after the shot has left.
    const auto onBoard = [] {
        std::set<ColorBubbleType> colors;
        for (const auto& row : Field().Logic().Waves().Future().Tiles()) {
            for (Tessarin::Bubble* bubble : row) {
                if (const auto* colored = Tessarin::As<Tessarin::ColorBubble>(bubble)) colors.insert(colored->Type());
            }
        }
        return colors;
    };
    // Finds the colour on the crab's sign by comparing its picture with the art of each colour. An
    // empty sign gives no colour, and any other picture fails the test.
    const auto shown = []() -> std::optional<ColorBubbleType> {
        const Engine::Sprite& sprite = Screen().Canvas().Find("Offer")->Get<Ui::ImageWidget>()->Sprite();
        for (const ColorBubbleType color : Tessarin::AllOf<ColorBubbleType>()) {
            if (sprite == Tessarin::Art::Of(color)) return color;
        }
        EXPECT_FALSE(sprite) << "the sign shows a colour bubble or nothing";
        return std::nullopt;
    };
    // Fires a bubble of the given colour into the given slot. The checks in here end only this
    // function when they fail, so the loop below asks for fatal failures after each step.
    const auto shoot = [this](ColorBubbleType color, Tessarin::Slot slot) {
        // A bought bubble is already loaded; the crab sells nothing while it is.
        if (!Field().Deck().IsSpecialBubbleActive()) Field().Deck().CreateBoosterColorBubble(color, 0);
        ASSERT_TRUE(Driver().WaitUntil([] { return Field().CanPlayerShoot(); }, 5));
        const auto* loaded = Tessarin::As<Tessarin::ColorBubble>(Field().Deck().CurrentBubble());
        // After a purchase the loaded bubble is the one the crab sold, and it has to have the
        // colour the step wants to shoot.
        ASSERT_TRUE(loaded && loaded->Type() == color);
        const auto paths = Tessarin::FindShotPaths(Field());
        const auto path = std::ranges::find(paths, slot, &Tessarin::ShotPath::slot);
        ASSERT_NE(path, paths.end());
        Play(fmt::format("shoot {}", path->angle));
    };

    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        SetGems(100 * price);
        Play("level 905\n wait 2");
        CallCrab();
        // Set by Hang and read by Drop, so a list of steps needs Hang before Drop.
        std::optional<ColorBubbleType> hungUnder;
        for (int index = 0; const Step step : test.steps) {
            SCOPED_TRACE(fmt::format("step {}", index++));
            // Read before the shot, because the shot may change the sign.
            const std::optional<ColorBubbleType> offered = shown();
            ASSERT_TRUE(offered || step == Tap) << "there is a colour to take";
            // A colour that is on the board but not on offer. TakeOther and Hang rely on there
            // being one, so they come while several colours are left; Take does not use it.
            const auto other = std::ranges::find_if(
                slots, [&](const auto& each) { return each.first != offered && onBoard().contains(each.first); });
            switch (step) {
            case Take: shoot(*offered, slots.at(*offered).first); break;
            case TakeOther: shoot(other->first, slots.at(other->first).first); break;
            case Hang:
                hungUnder = other->first;
                shoot(*offered, slots.at(other->first).second);
                break;
            case Drop: shoot(*hungUnder, slots.at(*hungUnder).first); break;
            case Tap: break;
            }
            if (HasFatalFailure()) return;
            // The sign changes as the shot leaves, when its waves are to take the colour off.
            Play("wait 0.05");
            const std::set<ColorBubbleType> left = onBoard();
            // Three outcomes are possible: the offered colour stays on the board and the offer
            // with it, the board has no colours left and the sign is empty, or the sign shows one
            // of the colours that remain.
            if (offered && left.contains(*offered)) {
                EXPECT_EQ(shown(), offered) << "the crab keeps a colour that stays on the board";
            } else if (left.empty()) {
                EXPECT_EQ(shown(), std::nullopt);
            } else {
                ASSERT_TRUE(shown());
                EXPECT_TRUE(left.contains(*shown())) << Tessarin::NameOf(*shown()) << " is not on the board";
            }
            // The crab sells again as soon as the shot has been resolved, which a quick player taps for.
            ASSERT_TRUE(Driver().WaitUntil([] { return !Field().Deck().IsSpecialBubbleActive(); }, 5));
            if (step != Tap) continue;

            // Both are noted before the tap, since the purchase is compared with what was on the
            // sign and in the purse at that moment.
            const std::optional<ColorBubbleType> sold = shown();
            const int gems = Save().NumGems();
            TapCrab();
            const auto loaded = [] {
                return Tessarin::As<Tessarin::BoosterColorBubble>(Field().Deck().CurrentBubble());
            };
            // Running out of time is no failure here: with an empty sign no bubble is meant to
            // come. The checks below decide which result is right.
            static_cast<void>(Driver().WaitUntil([&] { return loaded() != nullptr; }, 1));
            const auto* bought = loaded();
            if (!sold) {
                EXPECT_FALSE(Field().Deck().IsSpecialBubbleActive()) << "nothing is left to sell";
                EXPECT_EQ(Save().NumGems(), gems);
                continue;
            }
            ASSERT_TRUE(bought) << "the tap bought the offer";
            EXPECT_EQ(bought->Type(), *sold) << "what is shown is what is sold";
            EXPECT_TRUE(onBoard().contains(bought->Type()));
            EXPECT_EQ(Save().NumGems(), gems - price);
        }
        // Had the crab left and another come, the case would not show that one crab renews its
        // offer.
        EXPECT_TRUE(CrabControl::Instance().IsCrabOnScreen()) << "every step met the same crab";
    }
}

TEST_F(CreaturesTest, ATapOnTheCrabLeavesAShotInFlightItsLock) {
    // The shot takes the whole board of level 902 off, so only a booster is left to sell.
    SetRemote("velmora_crab_color_bubble_chance", 0);
    // Enough for one booster, so that the tap can buy while the shot is in flight.
    const int gems = GameConfiguration::Main().CrabBoosterCost;
    SetGems(gems);
    CallCrab();
    Play("shoot 90");
    // Taps the spot directly, without waiting as a tap by name does, so that it falls while the
    // shot is still on its way.
    Driver().Tap(Screen().Canvas().Find("Crab")->Position());
    Play("wait 0.3");
    // The purchase must not free the launcher on the shot's behalf. Once the shot has been
    // resolved, three seconds later, the launcher is free again.
    EXPECT_FALSE(Field().CanPlayerShoot()) << "the shot is still on its way or being resolved";
    Play("wait 3");
    EXPECT_TRUE(Field().CanPlayerShoot());
    EXPECT_LT(Save().NumGems(), gems) << "the tap bought the offer";
}

TEST_F(CreaturesTest, AFireflyTappedWhileAShotIsOnItsWayFliesOn) {
    CallFirefly(FireflyControl::BoosterCategory::SuperAim);
    Play("shoot 90");
    TapFirefly();
    Play("wait 0.3");
    EXPECT_TRUE(Field().IsInputLocked()) << "the shot keeps its lock";
    // The tap is ignored: no reward is offered, and the firefly is still there after the shot has
    // been resolved.
    Play("wait 3\n absent \"Collect reward\"\n expect #Firefly");
    EXPECT_TRUE(Field().CanPlayerShoot());
}

TEST_F(CreaturesTest, TheCrabWaitsWhileThePlayerThinksAboutGemsAndThenLeaves) {
    CallCrab();
    // A second call while a crab is on screen must not add another.
    CallCrab();
    EXPECT_EQ(Screen().Hud().Crabs().Children().size(), 1U);
    // The crab stays for 20 seconds while the popup is open, yet leaves within 12 once it is
    // closed, so its time does not run out while the player decides.
    Play("tap #Crab\n until #NotEnoughGemsPopup\n wait 20\n expect #Crab\n tap #CloseButton\n wait 12");
    EXPECT_FALSE(CrabControl::Instance().IsCrabOnScreen());
    EXPECT_TRUE(Field().CanPlayerShoot());
}

TEST_F(CreaturesTest, EachFireflyPaysItsBoosterForAnAd) {
    for (const auto category : {FireflyControl::BoosterCategory::SuperAim, FireflyControl::BoosterCategory::PowerUp}) {
        CallFirefly(category);
        TapFirefly();
        Play("until \"Collect reward\"\n tap \"Collect reward\"\n wait 1\n absent #Firefly");
        // The firefly's control still names the booster it gave last, and the round must have
        // counted it once.
        EXPECT_EQ(Field().State().GetUsedBoosterAmount(FireflyControl::Instance().fireflyActiveBooster), 1);
        EXPECT_TRUE(Field().CanPlayerShoot());
    }
    // Checked after both passes, so the second reward must not have taken the first away.
    EXPECT_TRUE(Field().Shooter().IsSuperAimEnabled());
    EXPECT_TRUE(Field().Deck().IsSpecialBubbleActive());
}

TEST_F(CreaturesTest, AnAdThatFailsOrIsMissingLeavesInputUnlocked) {
    Play("db set device:ads/failDisplay true\n db set device:ads/failLoad true");
    // In the first pass the display fails and no alert comes up. After it no new ad can be loaded,
    // so in the second pass the ad is missing and the player has an alert to confirm. Either way
    // the launcher is free, no booster is given and the firefly is gone.
    for (const char* aftermath : {"wait 1\n absent #AlertPopup", "tap \"OK\"\n wait 1"}) {
        CallFirefly(FireflyControl::BoosterCategory::SuperAim);
        TapFirefly();
        Play(aftermath);
        EXPECT_TRUE(Field().CanPlayerShoot());
        EXPECT_FALSE(Field().Shooter().IsSuperAimEnabled());
        EXPECT_FALSE(FireflyControl::Instance().IsFireflyOnScreen());
    }
}

TEST_F(CreaturesTest, AFireflyWithNothingToGiveFliesOn) {
    // Super aim is already on, which leaves a super aim firefly nothing to give.
    Screen().ApplyBooster("superAim");
    CallFirefly(FireflyControl::BoosterCategory::SuperAim);
    TapFirefly();
    // The tap holds the launcher for a moment, so that a shot cannot start and then lose its own lock.
    EXPECT_FALSE(Field().CanPlayerShoot());
    Play("wait 0.3");
    EXPECT_TRUE(Field().CanPlayerShoot());
    // The 5 seconds of the call, 0.3 and 8.7 make about 14, at which the firefly is still flying;
    // by about 15.5 it has left of its own accord.
    Play("wait 8.7");
    EXPECT_TRUE(FireflyControl::Instance().IsFireflyOnScreen());
    Play("wait 1.5");
    EXPECT_FALSE(FireflyControl::Instance().IsFireflyOnScreen());
}

} // namespace
} // namespace Orvak::Velmora
