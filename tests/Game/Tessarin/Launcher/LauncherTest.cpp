/*
 * Plays rounds on boards written as text and checks aiming, swapping, special shots and the
 * locking of input. Some tests send pointer events through the application as a player would,
 * others call the deck, the field or the round directly. Most let the round settle before they
 * look at the deck, since a shot or swap takes time to finish. The last test mixes random actions
 * to look for a state in which play stays blocked.
 */
#include "Base/Random.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Ui.h"
#include "Engine/World/Camera.h"
#include "Game/Tessarin/Bubbles/BoosterBubbles.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "support/RoundFixture.h"

namespace Orvak::Tessarin {
namespace {

using Engine::WindowEvent;

class LauncherTest : public Testing::RoundFixture {
protected:
    /// Presses at the first world point, moves through the others and lifts.
    void Touch(std::vector<Vec2> points) {
        Send(WindowEvent::Kind::PointerDown, points.front());
        // The first point is sent again as a move, so a single-point touch still has a move
        // between press and lift.
        for (const Vec2 point : points) Send(WindowEvent::Kind::PointerMove, point);
        Send(WindowEvent::Kind::PointerUp, points.back());
    }

    // Gives the world point `distance` away from the loaded bubble, with the angle in degrees and
    // 90 straight up.
    [[nodiscard]] Vec2 Toward(float angle, float distance = 2) const {
        return Field().Launcher().primary + DirectionOf(angle) * distance;
    }

private:
    void Send(WindowEvent::Kind kind, Vec2 point) {
        Engine::Application::Current().Send({kind, Field().Camera().WorldToScreenPoint(point)});
        // Lets time pass after each event, so that a press, a move and a lift are not all handled
        // at one instant.
        Round().Wait(0.04f);
    }
};

TEST_F(LauncherTest, OnlyAReleaseWithASteepAimFires) {
    // The angles straddle the limits on both sides: 31 and 149 fire, 29.9 and 150.1 do not. The
    // last two cases point straight down and stay too close to the launcher to count as an aim.
    const struct {
        float angle;
        float distance;
        int shots;
    } cases[]{{31, 2, 1}, {149, 2, 1}, {29.9f, 2, 0}, {150.1f, 2, 0}, {-90, 1, 0}, {90, 0.25f, 0}};
    for (const auto& test : cases) {
        Start("B");
        Touch({Toward(90), Toward(test.angle, test.distance)});
        EXPECT_EQ(State().Moves, test.shots) << test.angle;
    }
}

TEST_F(LauncherTest, AShotLandsWhereItWasPredictedAlsoOffAWall) {
    for (const float angle : {33.0f, 58.0f, 91.0f, 128.0f}) {
        Start("B G Y W B G Y W B G / s s s s . s s s s");
        const auto predicted = PredictLanding(Field(), angle);
        // Held from before the shot, because the deck loads another bubble once this one has left.
        const Bubble& shot = *Deck().CurrentBubble();
        Touch({Toward(angle)});
        Round().Settle();
        EXPECT_EQ(shot.Slot(), predicted) << angle;
    }
}

TEST_F(LauncherTest, ATouchOnTheNextBubbleSwapsAndOneOnAControlNeverAims) {
    Start("B");
    const Bubble* next = Deck().SecondaryBubble();
    // The touch begins on the next bubble and then drags upward as an aim would. It must swap
    // without firing on the lift, or `next` would no longer be the loaded bubble.
    Touch({Field().Launcher().secondary, Toward(90), Toward(90), Toward(90), Toward(90), Toward(90)});
    EXPECT_EQ(Deck().CurrentBubble(), next);

    Ui::Append(Ui::Canvas::Create("Bar").Owner(), Ui::Box{}.Span({0, 0.9f}, {1, 1}).BlocksTouches());
    Round().Wait(0.02f);
    // The press lands 0.1 below the top of the view, inside the bar over the top tenth of the
    // canvas. Dragging on to a good aim must not turn it into a shot.
    Touch({{0, Field().View().Max().y - 0.1f}, Toward(90)});
    EXPECT_EQ(State().Moves, 0);
}

TEST_F(LauncherTest, ASpecialShotCostsNoBubble) {
    Start("B B B B B B B B B B / G G G G G G G G G");
    const Bubble* waiting = Deck().CurrentBubble();
    Play("circleBomb", {2, 1});
    Play("energy", {2, 8});
    EXPECT_EQ(Deck().CurrentBubble(), waiting);
    // Both special shots count as moves, yet all 20 bubbles are still left.
    EXPECT_EQ(std::tuple(Deck().NumBubblesLeft(), State().Moves, State().UsedBoosters, State().UsedEnergyOrbs),
        std::tuple(20, 2, 1, 1));
}

TEST_F(LauncherTest, ABoosterLoadedDuringARefillOrSwapWaitsForIt) {
    for (const bool duringSwap : {false, true}) {
        Start("B");
        // Either way the deck is still in motion when the booster is applied below.
        duringSwap ? Deck().SwapBubbles() : Round().Shoot(90);
        const Bubble* arriving = Deck().SecondaryBubble();
        Field().ApplyBooster(PurchasableBoosterBubbleType::CircleBomb);
        Round().Settle();
        ASSERT_NE(As<BombBoosterBubble>(Deck().CurrentBubble()), nullptr);
        Round().Shoot(70);
        Round().Settle();
        // Once the booster is spent, the bubble that was on its way must be the loaded one,
        // neither lost nor replaced.
        EXPECT_EQ(Deck().CurrentBubble(), arriving);
        // Both bubbles of the deck can be touched again, so the next one still swaps.
        const auto* touched = Engine::Physics::OverlapPoint(Field().Launcher().secondary);
        EXPECT_TRUE(touched && &touched->Owner() == &Deck().SecondaryBubble()->Owner()) << duringSwap;
    }
}

TEST_F(LauncherTest, AFullOrbIsIgnoredAfterTheLastBubble) {
    Start("B", "9 red", 1);
    while (!Deck().Orb().IsFull()) Deck().FillEnergyOrb();
    // Uses up the only bubble, so the full orb has nothing left to act on.
    Round().Shoot(90);
    Deck().CreateEnergyBubble();
    EXPECT_FALSE(Deck().IsSpecialBubbleActive());
}

TEST_F(LauncherTest, NoSequenceOfShotsAndTapsLeavesInputLocked) {
    constexpr auto board = "R R v R G* G b B B Y / R v R g G h B c Y / s R R v G~ G B B f Y / i R . R R v R . Y /"
                           "B B G G R R Y Y b B / B . G . R v Y . B";
    for (std::uint64_t seed = 0; seed < 12; ++seed) {
        // Alternates a goal of 12 with one of 999, so the runs differ in how near they come to a
        // win. The seed also fixes the random actions, which makes a failing run repeatable.
        Start(board, seed % 2 ? "12 green" : "999 red", 8);
        Random random(seed);
        for (int action = 0; action < 120; ++action) {
            // Only 0 to 5 have a case of their own; the higher values shoot, so shots are the most
            // frequent action.
            switch (random.Range(0, 12)) {
            case 0: Deck().SwapBubbles(); break;
            case 1: Deck().CreateEnergyBubble(); break;
            case 2: Field().ApplyBooster(random.Pick(PurchasableBoosterBubbleType::Values)); break;
            case 3: Deck().CreateBoosterColorBubble(ColorBubbleType::Red, 0.5f); break;
            case 4: Field().UnlockInput(); break;
            case 5:
                if (Logic().GameLost()) Logic().ContinueGame();
                if (random.Chance(0.25)) Logic().RestartGame();
                break;
            default:
                if (Field().CanPlayerShoot()) Round().Shoot(random.Range(31.0f, 149.0f));
            }
            // The pause can be close to nothing, so an action may fall in the middle of the one
            // before it.
            Round().Wait(random.Range(0.0f, 0.5f));
        }
        EXPECT_NO_THROW(Round().Settle()) << seed;
    }
}

} // namespace
} // namespace Orvak::Tessarin
