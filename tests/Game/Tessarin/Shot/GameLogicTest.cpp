#include "Engine/Scene/Time.h"
#include "Game/Tessarin/Board/GameScroll.h"
#include "Game/Tessarin/Bubbles/BubbleFactory.h"
#include "Game/Tessarin/Bubbles/BubblePool.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Core/EventManager.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Effects/FxPool.h"
#include "Game/Tessarin/Round/GameplayEvents.h"
#include "support/RoundFixture.h"

#include <set>

namespace Orvak::Tessarin {
namespace {

using GameLogicTest = Testing::RoundFixture;

int Points(int bubbles) {
    return bubbles * GameConfiguration::Main().DefaultBubbleScore;
}

TEST_F(GameLogicTest, ResolvesAShotByTheRules) {
    const struct {
        const char* rule;
        const char* before;
        const char* shot;
        Slot slot;
        const char* after;
        int scored;
    } cases[]{
        {"two do not pop", "B R B", "R", {1, 1}, "B R B / . R", 0},
        {"three pop", "B R R B", "R", {1, 1}, "B . . B", 3},
        {"a match does not grow through another colour", "R R B R", "R", {1, 0}, ". . B R", 3},
        {"the top catches a shot", "B", "R", {0, 5}, "B . . . . R", 0},
        {"what hangs loose drops", "B . R R / . . G / . . G", "R", {1, 3}, "B", 5},
        {"ice takes a hit", "R* R", "R", {1, 1}, "R", 2},
        {"a touch clears a cloud", "B~ G~ Y~", "R", {1, 0}, "B G Y~ / R", 0},
        {"a clouded bubble matches", "R~ R B", "R", {1, 1}, ". . B", 3},
        {"a pop breaks the stone beside it", "s s R R", "R", {1, 3}, "s", 4},
        {"iron survives a blast", "i b B", "R", {1, 1}, "i", 3},
        {"iron drops", "B . R R / . . i", "R", {1, 3}, "B", 4},
        {"a void takes the colour", "B v R R", "R", {1, 3}, "B R", 3},
        {"transformed voids pop in a chain", "R R v R R v R R", "R", {1, 0}, "", 9},
        {"a blast leaves voids alone", "v B b", "R", {1, 2}, "v", 3},
        {"a sticky holds its island", "B . R R / . . g / . . G", "R", {1, 3}, "B / . . g / . . G", 3},
        {"a lone sticky pops", "B . R R / . . g", "R", {1, 3}, "B", 4},
        {"a bomb takes its neighbours", "Y G b G Y", "R", {1, 2}, "Y . . . Y", 4},
        {"a bomb sets off the next", "Y G b b G Y", "R", {1, 1}, "Y . . . . Y", 5},
        {"a horizontal bomb takes its row", "Y Y Y Y / G h B G", "R", {2, 1}, "Y Y Y Y", 5},
        {"a colour bomb takes the shot's colour", "R B c B R G R", "R", {1, 2}, ". B . B . G", 5},
        {"a colour bomb hit by a booster takes no colour", "R B B c B B R", "circleBomb", {1, 3}, "R B B . . B R", 3},
        {"a circle bomb takes its neighbours", "Y G B Y", "circleBomb", {1, 1}, "Y . . Y", 3},
        {"a horizontal booster takes the touched row", "Y Y Y Y / G B G B", "horizontalBomb", {2, 2}, "Y Y Y Y", 5},
        {"a horizontal booster at the top takes row 0", "Y G", "horizontalBomb", {0, 6}, "", 3},
        {"a rainbow reaches six rows up", "B Y / Y B / B Y / Y B / B Y / Y B / B B", "rainbowBubble", {7, 0},
            "B Y / Y B / . Y / Y / . Y / Y", 7},
        {"energy reaches two steps", "Y Y Y Y Y Y Y / G G G G G G", "energy", {2, 3}, "Y Y . . . Y Y / G . . . . G", 8},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.rule);
        Start(test.before);
        Play(test.shot, test.slot);
        EXPECT_EQ(BoardText(), test.after);
        EXPECT_EQ(State().Score, Points(test.scored));
    }
}

TEST_F(GameLogicTest, EachKindOfGoalWinsOnlyWhenItsAmountIsReached) {
    const struct {
        const char* board;
        const char* met;
        const char* unmet;
    } cases[]{
        {"B . R R / . . G", "3 red", "4 red"},
        {"B . R R / . . G", "1 green", "1 blue"},
        {"B . 1 1", "3 random1", "4 random1"},
        {"f . R R / . . f", "1 fish", "2 fish"},
        {"B R* R R", "2 leaves", "3 leaves"},
    };
    for (const auto& test : cases) {
        for (const char* goal : {test.met, test.unmet}) {
            Start(test.board, goal);
            Play("R", {1, 3});
            EXPECT_EQ(Logic().GameWon(), goal == test.met) << goal;
        }
    }
}

TEST_F(GameLogicTest, PopsOutwardsFromTheShotATenthOfASecondApart) {
    Start("R R R B");
    Load("R");
    FireAt({1, 0});
    for (int frame = 0; frame < 100 && State().Score == 0; ++frame) Round().Wait(0.02f);
    EXPECT_EQ(BoardText(), "R R R B");
    Round().Wait(0.1f);
    EXPECT_EQ(BoardText(), ". R R B");
    Round().Wait(0.1f);
    EXPECT_EQ(BoardText(), ". . R B");
}

TEST_F(GameLogicTest, EveryWaveChargesTheOrb) {
    Start("B . R R / . . G");
    Play("R", {1, 3});
    EXPECT_FLOAT_EQ(Deck().Orb().FillLevel(), 2.0f / 6);
}

TEST_F(GameLogicTest, TheLastShotCanStillWinThroughItsVoidChain) {
    Start("R R v R R", "6 red", 1);
    FireAt({1, 0});
    Round().Settle();
    EXPECT_TRUE(Logic().GameWon());
    EXPECT_FALSE(Logic().GameLost());
}

TEST_F(GameLogicTest, IsLostWithTheLastBubbleAndCanBeContinued) {
    Start("R . . . . . . . . R", "3 red", 2);
    FireAt({0, 3});
    Round().Settle();
    EXPECT_FALSE(Logic().GameLost());
    FireAt({0, 6});
    Round().Settle();
    EXPECT_TRUE(Logic().GameLost());

    Logic().ContinueGame();
    Round().Settle();
    EXPECT_EQ(Deck().NumBubblesLeft(), GameConfiguration::Main().NumExtraBubbles);
    EXPECT_TRUE(Round().PlayToEnd().won);
}

TEST_F(GameLogicTest, BubblesLeftOverScoreABonusUnlessOnlyOneIsLeft) {
    for (const auto [bubbles, bonusPops] : {std::pair(4, 3), std::pair(2, 0)}) {
        Start("R R", "3 red", bubbles);
        FireAt({1, 0});
        Round().Wait(8);
        EXPECT_EQ(State().Score, Points(3) + bonusPops * GameConfiguration::Main().RemainingBubbleScore);
        EXPECT_FALSE(Deck().IsPlayingEndGameSequence());
    }
}

/// A shot beside a bomb and a horizontal bomb, whose waves overlap: the short one drops greens that the long one has
/// yet to pop.
constexpr struct {
    const char* board;
    Slot slot;
} OverlappingWaves{". . . . Y / G G G G b h G G G / . B . . . . . B", {2, 5}};

TEST_F(GameLogicTest, OverlappingWavesCountEachBubbleOnce) {
    const struct {
        const char* overlap;
        const char* board;
        Slot slot;
        const char* after;
        int scored;
        int greens;
    } cases[]{
        {"the short wave drops bubbles that the long one has yet to pop", OverlappingWaves.board, OverlappingWaves.slot,
            "", 13, 7},
        {"two waves of one length end together and find the same loose bubbles",
            "Y Y Y Y Y Y Y Y Y Y / . b . b / G G . . G G / G . . . . G", {1, 2}, "Y . . . . Y Y Y Y Y", 13, 6},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.overlap);
        Start(test.board);
        Play("R", test.slot);
        EXPECT_EQ(BoardText(), test.after);
        EXPECT_EQ(State().Score, Points(test.scored));
        EXPECT_EQ(State().ExplodedBubbles[ColorBubbleType::Green], test.greens);
    }
}

// Input comes back while a long wave still pops, and the next shot comes to rest against bubbles that it takes away.
TEST_F(GameLogicTest, AShotFiredWhileAnEarlierOneStillPopsGoesWithWhatItRestsOn) {
    std::set<ColorBubbleType> shots;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Start(MakeLevel("R R R R R R R R R R / . . . . . . G G / . . . . . . . G"), seed);
        Load("R");
        FireAt({1, 0});
        while (Field().IsInputLocked()) Round().Wait(0.02f);
        ASSERT_TRUE(Logic().IsResolving());
        shots.insert(As<ColorBubble>(Deck().CurrentBubble())->Type());
        FireAt({3, 7});
        Round().Settle();

        SCOPED_TRACE(seed);
        EXPECT_EQ(BoardText(), "");
        EXPECT_EQ(State().Score, Points(15));
        const EnumMap<ColorBubbleType, int>& collected = State().ExplodedBubbles;
        EXPECT_EQ(collected[ColorBubbleType::Red] + collected[ColorBubbleType::Green], 15);
    }
    // It matched the greens, and it hung on them.
    EXPECT_EQ(shots, (std::set{ColorBubbleType::Green, ColorBubbleType::Red}));
}

TEST_F(GameLogicTest, AChainIgnoresTransformedVoidsThatHaveLeftTheBoard) {
    Start("R R v B G . G G v G / . . . . . . . . G");
    Play("R", {1, 0});
    Play("circleBomb", {1, 2});
    Play("R", {0, 1});
    Play("R", {0, 3});
    Play("G", {1, 6});
    EXPECT_EQ(BoardText(), ". R . R G");
}

TEST_F(GameLogicTest, ARestartCancelsThePendingStepsOfTheOldRound) {
    constexpr auto board = "R R v R R R R R R R";
    for (const float delay : {0.2f, 0.7f, 1.2f, 2.1f}) {
        Start(board);
        FireAt({1, 0});
        Round().Wait(delay);
        Logic().RestartGame();
        Round().Wait(0.04f);
        EXPECT_TRUE(ShotPlanner::CanPlan(Field())) << delay;
        Round().Wait(4);
        EXPECT_EQ(BoardText(), board) << delay;
        EXPECT_EQ(State().Score, 0);
        // The old round's steps no longer count towards the new one's, which must not be lost while it resolves.
        FireAt({1, 0});
        EXPECT_TRUE(Logic().IsResolving()) << delay;
    }
}

TEST_F(GameLogicTest, AShotWithoutAFreeSlotGivesInputBack) {
    Start("B B B / B B B / B B B");
    Load("circleBomb");
    Bubble& shot = *Deck().CurrentBubble();
    Round().Shoot(90);
    shot.Stop(*Field().Board().Grid().GetTile({1, 1}));
    Round().Settle();

    EXPECT_EQ(BoardText(), "B B B / B B B / B B B");
    EXPECT_FALSE(shot.Owner().IsActive());
    EXPECT_NE(As<ColorBubble>(Deck().CurrentBubble()), nullptr);
}

// The slot was free when the shot left. A bubble that comes into its way stops it, and one that takes its slot unseen
// makes it burst; either way what was decided for it is forgotten.
TEST_F(GameLogicTest, AShotWhoseSlotIsTakenWhileItFliesNeverSharesIt) {
    const struct {
        const char* way;
        bool collides;
        const char* after;
    } cases[]{
        {"in its way", true, "R R B / G / . R"},
        {"unseen", false, "R R B / G"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.way);
        Start("R R B");
        Load("R");
        FireAt({1, 0});
        ColorBubble& other = Field().Factory().CreateColorBubble(ColorBubbleType::Green);
        other.SetColliderEnabled(test.collides);
        ASSERT_TRUE(Field().Board().Place(other, {1, 0}));
        EXPECT_FALSE(Field().Board().Place(Field().Factory().CreateColorBubble(ColorBubbleType::Yellow), {1, 0}));
        Round().Settle();

        EXPECT_EQ(BoardText(), test.after);
        EXPECT_EQ(BoardText(Logic().Waves().Future()), test.after);
        EXPECT_EQ(State().Score, 0);
    }
}

/// Throws at the `failAt`th bubble collected, once.
struct FailingPop final : EventListener<BubblesCollectedEvent> {
    explicit FailingPop(int failAt = 1) : left(failAt) {}
    void HandleEvent(const BubblesCollectedEvent& /*event*/) override {
        if (--left == 0) {
            failed = true;
            throw std::runtime_error("A step of the plan fails.");
        }
    }
    int left;
    bool failed = false;
};

TEST_F(GameLogicTest, APlanThatFailsPartWayLeavesLaterShotsToTheBoardAsItIs) {
    Start("R R B Y Y");
    const FailingPop failing;
    Load("R");
    FireAt({1, 0});
    Round().Settle();
    ASSERT_TRUE(failing.failed);
    EXPECT_EQ(Logged().Take(LogLevel::Exception).size(), 1);

    // The next shot is decided on the board that the failed plan left, and not on the one that it meant to leave.
    EXPECT_EQ(BoardText(Logic().Waves().Future()), BoardText());
    Play("Y", {1, 4});
    EXPECT_EQ(BoardText(Logic().Waves().Future()), BoardText());
    EXPECT_EQ(BoardText().find('Y'), std::string::npos);
}

// The chain locked input and was to give it back at its end, which the failed plan never reaches.
TEST_F(GameLogicTest, APlanThatFailsInAChainOfVoidsStillGivesInputBack) {
    Start("R R v R R");
    const FailingPop failing(4); // the shot's match pops three; the fourth is the void's new bubble
    Load("R");
    FireAt({1, 0});
    Round().Settle();
    ASSERT_TRUE(failing.failed);
    EXPECT_EQ(Logged().Take(LogLevel::Exception).size(), 1);
    EXPECT_FALSE(Logic().IsChainingVoids());
    EXPECT_TRUE(Field().CanPlayerShoot());
}

// The waves play the steps of a plan one after another, each once its time has come: a goal check that waits for the
// next frame must not hold back the steps of its own moment.
TEST_F(GameLogicTest, APlansStepsComeInTheOrderOfTheirTimes) {
    const struct {
        const char* plan;
        const char* board;
        Slot slot;
    } cases[]{
        {"a wave with nothing loose", "B R R B", {1, 1}},
        {"a wave and a drop", "B . R R / . . G / . . G", {1, 3}},
        {"a chain of voids", "R R v R R v R R", {1, 0}},
        {"overlapping waves", OverlappingWaves.board, OverlappingWaves.slot},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.plan);
        Start(test.board);
        Load("R");
        WaveDecider decider(Field());
        const ShotPlan plan = decider.Decide(*Deck().CurrentBubble(), test.slot, nullptr);
        EXPECT_TRUE(std::ranges::is_sorted(plan.steps, {}, &WaveStep::at));
    }
}

// Each of these gives input back itself when it ends; an unlock asked for meanwhile, by a pass, a chain's end or a
// creature, must not let the next shot leave early.
TEST_F(GameLogicTest, InputStaysLockedWhoeverAsksWhileAShotFliesTheBoardMovesOrVoidsChain) {
    const struct {
        const char* holder;
        const char* board;
        Slot slot;
        std::function<bool(const Playfield&)> holds;
    } cases[]{
        {"a shot in flight", "B", {1, 0}, [](const Playfield& field) { return field.Logic().IsShotInFlight(); }},
        {"a scroll's move", "Y Y / Y Y / G G / G G / B B / B B / R R", {7, 1},
            [](const Playfield& field) { return field.Scroll().IsMoving(); }},
        {"a chain of voids", "R R v R R", {1, 0},
            [](const Playfield& field) { return field.Logic().IsChainingVoids(); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.holder);
        Start(test.board);
        FireAt(test.slot);
        for (int frame = 0; !test.holds(Field()); ++frame) {
            ASSERT_LT(frame, 500);
            Round().Wait(Engine::Time::FixedDelta);
        }
        Field().UnlockInput();
        EXPECT_TRUE(Field().IsInputLocked());
        Round().Settle();
        EXPECT_TRUE(Field().CanPlayerShoot());
    }
}

// What a shot touched may pop while it flies, go back to its pool and come out again as another bubble before the
// shot has come to rest. The shot's effect is still shown where it hit, and not at that other bubble.
TEST_F(GameLogicTest, AShotsEffectShowsWhereItHitThoughWhatItTouchedHasGoneSince) {
    for (const char* shot : {"energy", "circleBomb"}) {
        SCOPED_TRACE(shot);
        Start(". . . . . . . . . R");
        Field().Fx().Initialize();
        Load(shot);
        Bubble& touched = *Field().Board().Grid().GetTile({0, 9});
        FireAt({1, 8});
        // The board stands still while the shot flies, and may scroll once it has landed.
        const Vec2 hit = Field().Board().PositionOf({1, 8});

        Field().Board().Remove(touched);
        ReturnToPool(touched.Owner());
        ObjectPool& pool = Field().Pools().GetColorBubblePool(ColorBubbleType::Red);
        std::vector<Engine::Object*> others;
        for (Engine::Object* copy = &pool.GetObject(); copy != &touched.Owner(); copy = &pool.GetObject()) {
            others.push_back(copy);
        }
        for (Engine::Object* other : others) ReturnToPool(*other);
        ASSERT_TRUE(Field().Board().Place(touched, {0, 0}));
        Round().Settle();

        std::vector<Vec2> shown;
        for (const Engine::Object* effect : Field().Fx().EnergyBubblePool().Owner().Children()) {
            if (effect->IsActive()) shown.push_back(effect->Position());
        }
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_LT(Distance(shown[0], hit), Field().Board().Layout().TileWidth);
    }
}

TEST_F(GameLogicTest, TheBoardScrollsWithItsLowestRowUntilItsTopIsPinned) {
    Start("Y Y / Y Y / G G / G G / B B / B B / R R");
    const Board& board = Field().Board();
    const float ground = board.PositionOf({6, 0}).y;

    Play("W", {7, 1});
    EXPECT_NEAR(board.PositionOf({7, 0}).y, ground, 1e-4);
    Play("R", {7, 0});
    EXPECT_NEAR(board.PositionOf({5, 0}).y, ground, 1e-4);

    const float line = Field().View().y + 0.7f * Field().View().height;
    Play("B", {6, 1});
    EXPECT_NEAR(board.PositionOf({0, 0}).y, line, 1e-4);
    for (const auto& [color, row] : {std::pair("W", 4), {"K", 5}, {"W", 6}}) Play(color, {row, 1});
    EXPECT_NEAR(board.PositionOf({0, 0}).y, line, 1e-4);
}

} // namespace
} // namespace Orvak::Tessarin
