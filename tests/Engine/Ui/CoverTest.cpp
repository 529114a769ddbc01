/*
 * Checks that elements hidden behind an opaque shape are skipped when a frame is drawn, and that
 * skipping them does not change the picture. A counting widget below the shape tells whether it
 * was skipped, and a second one above it shows that the frame was drawn at all. The first test
 * tries one shape after another on a single canvas; the second puts the cover on a later canvas
 * and reads pixels back.
 */
#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Ui/Widget.h"
#include "Engine/Ui/Widgets/ShapeWidget.h"
#include "support/SceneFixture.h"

namespace Orvak::Ui {
namespace {

constexpr Color Red = Color::Rgb(0xFF0000);
constexpr Color Blue = Color::Rgb(0x0000FF);

/// Counts the frames that draw it.
class Counted final : public Widget {
public:
    void Draw(Engine::Painter&) override { ++drawn; }
    int drawn = 0;
};

class CoverTest : public Testing::SceneFixture {
protected:
    /// A counted element under a screen-wide shape and another over it; returns how often each was drawn in a frame.
    std::pair<int, int> DrawnUnderAndOver(const Node& cover) {
        Engine::Handle<Counted> under;
        Engine::Handle<Counted> over;
        Engine::Object& root = Show(Box{
            .children = {Embed<Counted>(&under).Fill(), cover.Fill(), Embed<Counted>(&over).Fill()},
        });
        // Frames drawn while the tree was being shown may have counted already, so both counts
        // start again just before the one captured frame.
        under->drawn = over->drawn = 0;
        (void)Engine::Application::Current().CaptureScreen();
        const std::pair drawn(under->drawn, over->drawn);
        // The parent takes the whole tree with it, and the step lets that happen before the next
        // cover is shown.
        root.Parent()->Destroy();
        Step();
        return drawn;
    }
};

TEST_F(CoverTest, WhatAnOpaqueScreenWideShapeHidesIsNotDrawn) {
    const struct {
        const char* what;
        Node cover;
        // 0 where the cover hides everything below it, 1 where something could show through or
        // around it.
        int underDrawn;
    } cases[] = {
        {"opaque", Shape{.style = {.color = Red, .gradientTo = Blue}}, 0},
        {"translucent", Shape{.style = {.color = Red.WithAlpha(0.9f)}}, 1},
        {"a gradient into clear", Shape{.style = {.color = Red, .gradientTo = Colors::Clear}}, 1},
        {"faded", Shape{.style = {.color = Red}}.Opacity(0.99f), 1},
        {"rounded", Shape{.style = {.color = Red, .radius = 4}}, 1},
        {"bordered", Shape{.style = {.color = Red, .borderWidth = 2, .borderColor = Blue}}, 1},
        {"short of the screen", Shape{.style = {.color = Red}}.Margin({0, 0, 1, 0}), 1},
        {"turned", Shape{.style = {.color = Red}}.Rotated(1), 1},
    };
    for (const auto& [what, cover, underDrawn] : cases) {
        EXPECT_EQ(DrawnUnderAndOver(cover), std::pair(underDrawn, 1)) << what;
    }
}

TEST_F(CoverTest, ACoverOnALaterCanvasHidesEarlierCanvasesAndTheScreenLooksTheSame) {
    Engine::Handle<Counted> under;
    Show(Box{.children = {Shape{.style = {.color = Blue}}.Fill(), Embed<Counted>(&under).Fill()}});
    Show(Box{.children = {Shape{.style = {.color = Red}}.Fill(),
                 Shape{.style = {.color = Blue.WithAlpha(0.5f)}}.Size(100, 100).Anchor(At::Center)}},
        1);
    (void)Engine::Application::Current().CaptureScreen();
    EXPECT_EQ(under->drawn, 0);
    const Engine::Picture screen = Engine::Application::Current().CaptureScreen();
    // The middle of the screen lies in the half clear blue square, so red and blue each come to
    // 0.5.
    const Color blended = screen.Pixel(200, 400);
    EXPECT_NEAR(blended.r, 0.5f, 0.02f);
    EXPECT_NEAR(blended.b, 0.5f, 0.02f);
    EXPECT_EQ(screen.Pixel(10, 10), Red);
}

} // namespace
} // namespace Orvak::Ui
