/*
 * Checks the layout helpers by exact numbers: canvas scale factors, the padded game area, a
 * wrapping flow, a shrinking fitter and a switcher between variants. The scaler tests create their
 * own application to choose density, size and insets, while the layout tests use the scene
 * fixture's screen. Screen coordinates grow upwards, so a lower row has a smaller y.
 */
#include "Pelto/UI/Helpers/Fitters.h"
#include "Pelto/UI/Helpers/MultiLineLayout.h"
#include "Pelto/UI/Helpers/SafeAreas.h"
#include "Pelto/UI/Helpers/Scalers.h"
#include "support/SceneFixture.h"

namespace Orvak::Pelto::UI {
namespace {

using ScalersTest = Testing::RunFixture;
using LayoutHelpersTest = Testing::SceneFixture;

TEST_F(ScalersTest, LogicalPixelsMoveInHalfStepsWithHalvesToEven) {
    // Pairs of density and expected scale. The density is divided by 160 and rounded to halves:
    // 200 gives 1.25, exactly between two steps, and goes to 1, while 440 gives 2.75 and goes to
    // 3. An unknown density of 0 counts as 1, and 0.5 is the smallest result.
    for (const auto [dpi, scale] :
        std::initializer_list<Vec2>{{0, 1}, {40, 0.5f}, {120, 1}, {200, 1}, {420, 2.5f}, {440, 3}}) {
        const Engine::Application application({.dpi = dpi});
        EXPECT_EQ(LogicalPixelsCanvasScaler::CalculateCanvasScaleFactor(), scale) << dpi;
    }
}

TEST_F(ScalersTest, TheGameIsFittedBetweenTheTopBarAndTheBottomInset) {
    Engine::Application application({.size = {1536, 2048}, .dpi = 320, .unsafeInsets = {0, 0, 0, 16}});
    Ui::Canvas& canvas = DesignCanvasScaler::CreateCanvas("Game", 0);
    const Engine::Object& room = Ui::Append(canvas.Owner(), Ui::Embed<PeltoPadding>());
    application.Step(0.1f);
    EXPECT_EQ(canvas.ScaleFactor(), 3);
    EXPECT_NEAR(room.Element()->ScreenRect().y, 16, 0.01);
    // The top bar takes 112 pixels and the inset 16, which leaves 1920 of the 2048 for the game.
    EXPECT_NEAR(room.Element()->ScreenRect().Max().y, 2048 - 112, 0.01);
}

TEST_F(LayoutHelpersTest, AFlowWrapsWhereAChildAndItsSpacingDoNotFit) {
    const Ui::Node chip = Ui::Box{}.Size(100, 20);
    Show(Ui::Box{.children = {chip, chip.Named("Second"), chip.Named("Third")}}
            .With<MultiLineLayout>(nullptr, 10.0f, 5.0f)
            .Width(320));
    EXPECT_EQ(RectOf("Second"), (Rect{150, 780, 100, 20}));
    // Each child counts with its spacing: three need 3 * 110 = 330, more than 320, though without
    // the last gap they would fit exactly. The new row lies 20 + 5 lower.
    EXPECT_EQ(RectOf("Third"), (Rect{40, 755, 100, 20}));
}

TEST_F(LayoutHelpersTest, AFitterShrinksInProportionAndASwitcherShowsTheLargestThatFits) {
    Ui::ElementRef parent;
    Ui::ObjectRef large;
    Ui::ObjectRef small;
    Show(Ui::Box{
        .children =
            {
                Ui::Box{}.Size(200, 100).Anchor(Ui::At::Center).With<ScaleDownFitter>().Named("Fitted"),
                Ui::Embed<InterfaceElement>(nullptr, 150.0f, 0.0f).Ref(&small),
                Ui::Embed<InterfaceElement>(nullptr, 300.0f, 0.0f).Ref(&large),
            },
    }
            .With<InterfaceSwitcher>(nullptr, InterfaceSwitcher::Direction::Width)
            .Ref(&parent));
    Step();
    EXPECT_EQ(RectOf("Fitted").Size(), (Vec2{200, 100}));
    EXPECT_TRUE(large->IsActive() && !small->IsActive());

    parent->Place().width = 100;
    Step(2);
    EXPECT_EQ(RectOf("Fitted").Size(), (Vec2{100, 50}));
    // At a width of 100 not even the small variant's 150 fits, yet it stays visible as the last
    // resort.
    EXPECT_TRUE(small->IsActive() && !large->IsActive());
}

} // namespace
} // namespace Orvak::Pelto::UI
