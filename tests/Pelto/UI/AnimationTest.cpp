/*
 * Checks the progress values an AnimationController publishes and compares easing curves with
 * known results.
 */
#include "Pelto/UI/Animation/AnimationController.h"
#include "Pelto/UI/Animation/Easing.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::UI {
namespace {

TEST(AnimationControllerTest, ReportsTheOvershootThenTheEndAndTurnsBackWithoutAJump) {
    // The trace shows the last two arguments at work: forward takes 1 second, reverse 0.25.
    AnimationController animation(0, 1, 0.25f);
    std::vector<float> seen;
    SubscriptionGroup group;
    animation.Progress().Subscribe([&](float progress) { seen.push_back(progress); }).AddTo(group);

    animation.Update(1);
    animation.Forward();
    animation.Update(1.5f);
    EXPECT_EQ(animation.CurrentStatus(), AnimationStatus::Completed);
    animation.Reverse();
    animation.Update(0.125f);
    animation.Update(0.125f);
    // Subscribing yields 0, and the update before Forward adds nothing. The step of 1.5 reports
    // the overshoot and then 1. Turning back starts from 1, not 1.5: half the reverse time gives
    // 0.5, the rest 0, and the end reports 0 once more.
    EXPECT_THAT(seen, testing::ElementsAre(0, 1.5f, 1, 0.5f, 0, 0));
    EXPECT_EQ(animation.CurrentStatus(), AnimationStatus::Dismissed);
}

TEST(EasingTest, MatchesValuesWorkedOutByHand) {
    using namespace Animation::Easing;
    // Quadratic::InOut at 0.75, for instance, is 1 - 2 * 0.25² = 0.875. The Back rows are rounded
    // to four decimals, hence the tolerance below.
    const struct {
        float (*curve)(float);
        float k;
        float expected;
    } cases[] = {
        {Quadratic::InOut, 0.75f, 0.875f},
        {Cubic::Out, 0.5f, 0.875f},
        {Quartic::Out, 0.5f, 0.9375f},
        {Quintic::InOut, 0.25f, 0.015625f},
        {Sinusoidal::InOut, 1 / 3.0f, 0.25f},
        {Exponential::In, 0, 0},
        {Exponential::Out, 0.1f, 0.5f},
        {Circular::Out, 0.4f, 0.8f},
        {Elastic::Out, 0.2f, 1.25f},
        {Elastic::In, 0.8f, -0.25f},
        {Elastic::InOut, 0.6f, 1.125f},
        {Back::In, 0.5f, -0.0877f},
        {Back::InOut, 0.75f, 1.0997f},
        {Bounce::Out, 1.5f / 2.75f, 0.75f},
        {Bounce::InOut, 1, 1},
    };
    // The row must be a reference: its address minus the array gives the index in the message.
    for (const auto& row : cases) EXPECT_NEAR(row.curve(row.k), row.expected, 1e-4) << "row " << &row - cases;
}

} // namespace
} // namespace Orvak::Pelto::UI
