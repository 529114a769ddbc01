/*
 * Checks easing curves, tweens, sequences and the animator by stepping an application in frames of
 * 0.05 seconds. Callbacks add marks to one trace string, so a single comparison shows both which
 * callbacks ran and in what order. The tweens act on one object, whose position and scale are read
 * between steps.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Time.h"
#include "support/RunFixture.h"

namespace Orvak::Engine {
namespace {

class TweenTest : public Testing::RunFixture {
protected:
    void Run(float seconds) {
        // Rounding gives the intended number of frames even when the division falls just short of
        // a whole number.
        for (long frames = std::lround(seconds / 0.05f); frames > 0; --frames) _application.Step(0.05f);
    }

    Tween SlideTo(float x, float seconds) { return Tweens::LocalMoveX(_object, x, seconds).SetEase(Ease::Linear); }
    [[nodiscard]] float X() const { return _object.LocalPosition().x; }

    std::function<void()> Note(char mark) {
        return [this, mark] { _trace += mark; };
    }

    // Declared first, so the trace outlives the application and the callbacks that write to it.
    // The object comes last because it is created in the application's scene.
    std::string _trace;
    Application _application;
    Object& _object = Object::Create("Target");
};

using AnimatorTest = TweenTest;

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        // Steps of a thousandth run slightly past both ends, so a jump at 0 or 1 would show as
        // well.
        for (int step = -10; step < 1010; ++step) {
            const float t = static_cast<float>(step) / 1000;
            ASSERT_NEAR(Evaluate(Ease(ease), t), Evaluate(Ease(ease), t + 0.001f), 0.025f) << ease << " at " << t;
        }
    }
    // The middle lies in the curve's second arc: 7.5625 times (0.5 - 1.5/2.75) squared, plus 0.75.
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.765625f, 1e-5f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Task<> finished = SlideTo(0.3f, 1).SetDelay(0.5f).OnComplete(Note('c')).Finished();
    Run(0.25f);
    // The object moves during the delay, so the tween must start from 10.3. Halfway to 0.3 it
    // stands at 5.3.
    _object.SetLocalPosition({10.3f, 0});
    Run(0.75f);
    EXPECT_NEAR(X(), 5.3f, 1e-4f);
    Run(0.5f);
    // Exact equality holds only if the last frame sets the end value itself and does not add up
    // steps.
    EXPECT_EQ(X(), 0.3f);
    EXPECT_TRUE(finished.IsSucceeded());
    Run(0.5f);
    EXPECT_EQ(_trace, "c");
}

TEST_F(TweenTest, GoesOnWhileItsTargetIsInactiveAndEndsWithIt) {
    const Task<> finished = SlideTo(10, 1).OnComplete(Note('c')).Finished();
    _object.SetActive(false);
    Run(0.5f);
    EXPECT_NEAR(X(), 5, 1e-4f);
    _object.Destroy();
    Run(1);
    EXPECT_EQ(_trace, "");
    // Destroying the target ends the tween without completing it, so its task is abandoned and
    // OnComplete stays silent.
    EXPECT_TRUE(finished.IsAbandoned());
}

TEST_F(TweenTest, OnlyAnUnscaledTweenRunsWhileTimeIsStopped) {
    Time::SetScale(0);
    Tweens::DelayedCall(_object, 0.1f, Note('s'));
    Tweens::DelayedCall(_object, 0.1f, Note('u')).SetUnscaled();
    Run(0.5f);
    EXPECT_EQ(_trace, "u");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderThroughLoopsAndOneLongFrame) {
    // One pass lasts 0.04 seconds: the longer of the joined 0.02 and 0.03, plus the interval. Both
    // passes fit in the one 0.3 second frame, and the callbacks must still run in time order, with
    // X already at 4 when it is read.
    Sequence(_object)
        .AppendCallback(Note('a'))
        .Append(SlideTo(4, 0.02f).OnComplete(Note('b')))
        .Join(Tweens::DelayedCall(_object, 0.03f, Note('c')))
        .AppendInterval(0.01f)
        .AppendCallback([this] { _trace += std::to_string(static_cast<int>(X())); })
        .SetLoops(2)
        .OnComplete(Note('!'));
    _application.Step(0.3f);
    EXPECT_EQ(_trace, "abc4abc4!");
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsSteps) {
    Sequence(_object).Append(SlideTo(10, 1)).Append(SlideTo(30, 1)).SetLoops(Tween::Forever, LoopType::Yoyo);
    // The way back must undo the second slide from 30 to 10 before the first from 10 to 0, each
    // with the start it had on the way out.
    for (const float expected : {5.f, 10.f, 20.f, 30.f, 20.f, 10.f, 5.f, 0.f, 5.f, 10.f, 20.f}) {
        Run(0.5f);
        EXPECT_NEAR(X(), expected, 1e-3f);
    }
}

TEST_F(TweenTest, ACallbackMayKillItsSequenceOrThrow) {
    Sequence(_object)
        .AppendCallback([] { throw std::runtime_error("from a callback"); })
        .AppendCallback(Note('a'))
        .AppendCallback([this] { Tweens::Kill(_object); })
        .AppendCallback(Note('x'))
        .OnComplete(Note('x'));
    Run(0.1f);
    EXPECT_EQ(_trace, "a");
    EXPECT_EQ(Logged().Take(LogLevel::Exception).size(), 1u);
}

TEST_F(TweenTest, PunchesAndShakesLeaveNoDrift) {
    Tweens::PunchScale(_object, {1, 1}, 0.25f);
    Run(0.1f);
    EXPECT_GT(_object.Scale().x, 1.5f);
    // Rewinding restores the scale from before the punch. Otherwise the shake would take the
    // stretched scale as its resting value.
    Tweens::Rewind(_object);
    Tweens::ShakeScale(_object, 0.5f);
    Run(0.1f);
    EXPECT_NE(_object.Scale(), (Vec2{1, 1}));
    Run(0.4f);
    EXPECT_EQ(_object.Scale(), (Vec2{1, 1}));
}

TEST_F(TweenTest, APathPassesThroughItsPoints) {
    // Both legs are equally long, so linear easing reaches the middle point at exactly half the
    // time.
    Tweens::Path(_object, {{0, 0}, {1, 1}, {2, 0}}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_LT(Distance(_object.Position(), {1, 1}), 1e-3f);
    Run(0.5f);
    EXPECT_EQ(_object.Position(), (Vec2{2, 0}));
}

TEST_F(AnimatorTest, FollowsClipsFlagsAndTriggers) {
    auto& animator = _object.Add<Animator>()
                         .AddState(
                             "Enter", [this](Object&) { return SlideTo(1, 0.5f); }, "Idle")
                         .AddState("Idle", [this](Object&) { return SlideTo(2, 1).SetLoops(Tween::Forever); })
                         .AddState(
                             "Leave", [this](Object&) { return SlideTo(9, 0.5f); }, "End")
                         .AddState("End")
                         .AddTransition({.from = "Idle", .to = "Leave", .flag = "Happy", .afterClip = true})
                         .AddTransition({.from = "End", .to = "Enter", .trigger = "Again"});
    animator.SetBool("Happy", true);
    // The trigger is set long before End is reached and is kept until then. Its transition uses it
    // up, so the second visit to End lasts, while the flag stays true for both rounds.
    animator.SetTrigger("Again");
    std::string states;
    for (int i = 0; i < 12; ++i) {
        Run(0.4f);
        // Samples every 0.4 seconds catch each clip. The first visit to End passes between two of
        // them and is missing from the expected text.
        if (!states.ends_with(animator.CurrentState())) states += animator.CurrentState();
    }
    EXPECT_EQ(states, "EnterIdleLeaveEnterIdleLeaveEnd");
}

TEST_F(AnimatorTest, AnInterruptedOrDisabledClipLeavesTheObjectAtRest) {
    auto& animator = _object.Add<Animator>()
                         .AddState("Idle")
                         .AddState(
                             "Press", [](Object& o) { return Tweens::PunchScale(o, {1, 1}, 0.5f); }, "Idle")
                         .AddTransition({.to = "Press", .trigger = "Pressed"});
    // The second press interrupts the first near its peak. The object must return to scale 1
    // before the new punch, or the scale would climb to about 3.
    for (int press = 0; press < 2; ++press) {
        animator.SetTrigger("Pressed");
        Run(0.1f);
        EXPECT_NEAR(_object.Scale().x, 2, 1e-3f);
    }
    // Disabling stops the clip halfway, so the animator has to restore the scale and start again
    // from its first state.
    _object.SetActive(false);
    _object.SetActive(true);
    EXPECT_EQ(_object.Scale(), (Vec2{1, 1}));
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

} // namespace
} // namespace Orvak::Engine
