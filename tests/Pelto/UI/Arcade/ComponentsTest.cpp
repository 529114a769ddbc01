/*
 * Checks the small building blocks of the arcade panels one at a time, some as bare controllers
 * and others as components placed in a scene. Inputs such as scroll offset, frame count or start
 * time are set by hand, and the resulting opacity, colour, height or progress is compared with
 * worked values.
 */
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/UI/Arcade/Components/DoubleBadgeFader.h"
#include "Pelto/UI/Arcade/Components/PageIndicatorDisplay.h"
#include "Pelto/UI/Arcade/Components/ScrollEffects.h"
#include "Pelto/UI/Arcade/Components/TimeProgressBar.h"
#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"
#include "Pelto/UI/Arcade/Framework/SafeAreaLayout.h"
#include "support/SceneFixture.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

using ArcadeComponentsTest = Testing::SceneFixture;

TEST(SafeAreaMetricsTest, OnlyACutOutDeeperThanTheOverlapPushesTheHeaderDown) {
    // A cut-out of 10 leaves the height at 56, while one of 40 raises it to 80. That is 24 more,
    // not 40, because part of the cut-out is absorbed.
    for (const auto& [cutOut, height] : {std::pair{0.0f, 56.0f}, {10, 56}, {40, 80}})
        EXPECT_EQ((SafeAreaMetrics{.unsafe = {0, cutOut, 0, 0}}.HeaderHeight()), height) << cutOut;
}

TEST_F(ArcadeComponentsTest, TheHeaderDarkensOverTheFirstStretchOfScrollingIfItMay) {
    Ui::ScrollRef scroll;
    ScrollingHeaderFaderController header(true);
    Show(Ui::Scroll{.ref = &scroll, .children = {Ui::Space(2000)}}).Add<ScrollingHeaderFader>(scroll).Setup(header);
    // Offset 25 gives 0.45, half of the 0.9 that offset 400 still stops at. Returning to 0 in
    // between shows that the fade also reverses.
    for (const auto& [offset, alpha] : {std::pair{25.0f, 0.45f}, {0, 0}, {400, 0.9f}}) {
        scroll->SetOffset(offset);
        EXPECT_FLOAT_EQ(header.FadeColor().Value().a, alpha) << offset;
    }
    header.AllowColorFade(false);
    scroll->SetOffset(25);
    EXPECT_EQ(header.FadeColor().Value(), Colors::Clear);
}

TEST_F(ArcadeComponentsTest, TwoBadgesTakeTurnsAndOnlyTheFirstCycleStartsLate) {
    Ui::ElementRef main;
    Ui::ElementRef alt;
    auto& fader =
        Show(Ui::Box{.children = {Ui::Box{}.Ref(&main), Ui::Box{}.Ref(&alt)}}).Add<DoubleBadgeFader>(main, alt);
    fader.Setup(0.5f, 4, 0.6f);
    fader.SetEnabled(true);

    const struct {
        int frame;
        float main;
        float alt;
    } moments[] = {
        {267, 1, 0}, {288, 0.9375f, 0}, {324, 0, 0.9375f}, {570, 0, 1}, {636, 0.9375f, 0}, {912, 0.9375f, 0}};
    int frame = 0;
    for (const auto& moment : moments) {
        // The table holds absolute frames, and the exchange turns them into steps while storing
        // the new position: 267 first, then 288 - 267 = 21.
        Step(moment.frame - std::exchange(frame, moment.frame));
        EXPECT_NEAR(main->Opacity(), moment.main, 0.02) << frame;
        EXPECT_NEAR(alt->Opacity(), moment.alt, 0.02) << frame;
    }
}

TEST_F(ArcadeComponentsTest, ThePageIndicatorLightsOneDotAndHidesSpareOnes) {
    PageIndicatorDisplayController controller;
    Engine::Handle<PageIndicatorDisplay> display;
    const Engine::Object& row = Show(Ui::Embed(&display));
    display->Setup(controller);
    const auto dots = [&] {
        std::vector<float> opacities;
        // Inactive children are skipped, so going from three pages to two must leave just two dots
        // in the list.
        for (const Engine::Object* dot : row.Children())
            if (dot->IsActive()) opacities.push_back(dot->Element()->Opacity());
        return opacities;
    };
    controller.RefreshIndexes(3, 1);
    EXPECT_EQ(dots(), (std::vector{0.2f, 1.0f, 0.2f}));
    controller.RefreshIndexes(2, 0);
    EXPECT_EQ(dots(), (std::vector{1.0f, 0.2f}));
}

TEST_F(ArcadeComponentsTest, ATimeBarFillsWithTheClockAndStopsWhenFull) {
    const struct {
        double total;
        double ago;
        float expected;
    } cases[] = {{3, 1.5, 0.5f}, {3, 9, 1}, {0, 1, 0}};
    for (const auto& [total, ago, expected] : cases) {
        TimeProgressBarController bar(Seconds(total));
        bar.StartCountdown(TimeUtility::TimeNow() - Seconds(ago));
        EXPECT_FLOAT_EQ(bar.RefreshProgress(), expected) << total << " " << ago;
    }
}

TEST(FadersTest, InOutContentsAreSwappedWhileInvisibleAndComeBack) {
    AnimationController animation(0, 1, 1);
    std::vector<float> fadeAtSwap;
    // The callback refers to the fader being constructed, so it may run only once the animation
    // moves.
    const InOutContentsFaderController fader(
        animation, Curve::Falling(0, 1), [&] { fadeAtSwap.push_back(fader.Fade().Value()); });
    animation.Forward();
    for (int i = 0; i < 6; ++i) animation.Update(0.5f);
    // One entry of 0 proves two things: the swap happened once, and nothing was visible then.
    EXPECT_EQ(fadeAtSwap, std::vector{0.0f});
    EXPECT_EQ(fader.Fade().Value(), 1);
}

} // namespace
} // namespace Orvak::Pelto::UI::Arcade
