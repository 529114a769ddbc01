/*
 * Draws into a hidden window, reads the result back and checks single pixels or the bounds of one
 * colour. Paint replaces the fixture's picture, and Shows and Ink read it, so an expectation
 * speaks of the latest Paint alone. Coordinates start at the lower left with y growing upwards, in
 * a square of 100 by 100 where a pixel is one unit. The sprite tests at the end need no window.
 */
#include "Engine/Graphics/Painter.h"

#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/TextLayout.h"
#include "Engine/Graphics/Window.h"

#include <gtest/gtest.h>

namespace Orvak::Engine {
namespace {

constexpr Color Red = Color::Rgb(0xFF0000);
constexpr Color Blue = Color::Rgb(0x0000FF);
constexpr Rect Whole{0, 0, 100, 100};

/// Red in its top fifth, and blue below.
Sprite Flag() {
    return Sprite::Decode(R"(<svg viewBox="0 0 5 5" width="50" height="50" data-border="0 10 0 0" data-pivot="0.5 0">
        <rect width="5" height="5" fill="#00F"/><rect width="5" height="1" fill="#F00"/></svg>)");
}

class PainterTest : public testing::Test {
protected:
    void Paint(const Window::Drawing& draw, Color background = Colors::Black) {
        _picture = _window.Capture(draw, Whole, 1, background);
    }

    [[nodiscard]] const Picture& Painted() const { return _picture; }

    [[nodiscard]] testing::AssertionResult Shows(int x, int y, Color expected) const {
        const Color actual = _picture.Pixel(x, y);
        const Color d = actual - expected;
        // 0.04 is about ten of 255 steps in a channel. Alpha counts too, unlike in Ink.
        if (std::max({std::abs(d.r), std::abs(d.g), std::abs(d.b), std::abs(d.a)}) < 0.04f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "The pixel is " << actual.ToHtml();
    }

    /// The bounds of the pixels that are mostly `color`.
    [[nodiscard]] Rect Ink(Color color) const {
        // The corners start crossed, so that a colour found nowhere gives an empty rectangle.
        Vec2 min{100, 100};
        Vec2 max;
        for (int i = 0; i < 100 * 100; ++i) {
            const Color d = _picture.Pixel(i % 100, i / 100) - color;
            // The differences add up: red at half strength over black is off by 0.5 and still
            // counts, an even mix of red and blue is off by 1 and does not.
            if (std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 0.5f) continue;
            const Vec2 at{static_cast<float>(i % 100), std::floor(static_cast<float>(i) / 100)};
            min = {std::min(min.x, at.x), std::min(min.y, at.y)};
            // The far edge is one past the pixel's index: pixels 20 to 49 give a width of 30.
            max = {std::max(max.x, at.x + 1), std::max(max.y, at.y + 1)};
        }
        return Rect::FromCorners(min, max);
    }

private:
    Window _window{{.visible = false}};
    Picture _picture;
};

TEST_F(PainterTest, TransformsClipsAndFades) {
    Paint([](Painter& painter) {
        // Maps x to 10 + 2x and y to 20 + 2y, for clips as for shapes. The first two clips then
        // meet at x 20 to 50 and y 20 to 40, the red rectangle expected.
        painter.SetTransform(Affine::From({10, 20}, 0, {2, 2}));
        painter.PushClip({0, 0, 20, 10});
        painter.PushClip({5, -50, 100, 100});
        painter.DrawShape(Whole, {.color = Red});
        painter.PushClip({30, 30, 5, 5});
        painter.DrawShape(Whole, {.color = Blue});
        // The clips must go first, as the white square lands at x 70 to 80 and y 80 to 90, outside
        // the first two.
        for (int i = 0; i < 3; ++i) painter.PopClip();
        painter.SetOpacity(0.5f);
        painter.DrawShape({30, 30, 5, 5}, {.color = Colors::White});
    });
    EXPECT_EQ(Ink(Red), (Rect{20, 20, 30, 20}));
    EXPECT_TRUE(Ink(Blue).IsEmpty());
    EXPECT_TRUE(Shows(75, 85, Color::Rgb(0x808080)));
}

// The upper left corner is rounded, so (3, 96) is background; the lower left is square, so (3, 3)
// shows the border. The gradient runs downwards, and y 75 is a quarter of the way.
TEST_F(PainterTest, RoundsEachCornerAndDrawsBorderAndGradient) {
    Paint([](Painter& painter) {
        painter.DrawShape(Whole,
            {.color = Red, .gradientTo = Blue, .radius = {40, 0}, .borderWidth = 6, .borderColor = Colors::White});
    });
    EXPECT_TRUE(Shows(3, 96, Colors::Black));
    EXPECT_TRUE(Shows(3, 3, Colors::White));
    EXPECT_TRUE(Shows(50, 75, Lerp(Red, Blue, 0.25f)));
}

// Stretching 50 pixels to 100 doubles the red band from 10 to 20; slicing keeps it at 10.
TEST_F(PainterTest, SlicingKeepsTheBorderWhereStretchingDoesNot) {
    Paint([](Painter& painter) { painter.DrawSprite(Flag(), Whole); });
    EXPECT_EQ(Ink(Red), (Rect{0, 80, 100, 20}));
    Paint([](Painter& painter) { painter.DrawSliced(Flag(), Whole); });
    EXPECT_NEAR(Ink(Red).height, 10, 2);
}

// Red takes the top 20 units of what is filled: FromTop at 0.25 fills y 75 to 100, of which only
// 75 to 80 is blue. The turning fills start at twelve o'clock, so a quarter is one upper quadrant.
TEST_F(PainterTest, FillsPartOfASprite) {
    const std::pair<FillMethod, Rect> cases[] = {
        {FillMethod::FromLeft, {0, 0, 25, 80}},
        {FillMethod::FromTop, {0, 75, 100, 5}},
        {FillMethod::Clockwise, {50, 50, 50, 30}},
        {FillMethod::CounterClockwise, {0, 50, 50, 30}},
    };
    for (const auto& [method, blue] : cases) {
        Paint([&](Painter& painter) { painter.DrawFilled(Flag(), Whole, method, 0.25f); });
        EXPECT_LE(Distance(Ink(Blue).Min(), blue.Min()) + Distance(Ink(Blue).Max(), blue.Max()), 3);
    }
}

TEST_F(PainterTest, DrawsEachMeshPartWithItsOwnSprite) {
    Mesh mesh;
    mesh.AddQuad(Sprite::FromPicture(Picture(2, 2, Colors::White)), Whole, Blue);
    // Takes y 0.85 to 1 of the sprite, inside the red that begins at 0.8, so the whole quad is
    // red.
    mesh.AddQuad(Flag(), {10, 10, 30, 30}, Colors::White, {0, 0.85f, 1, 0.15f});
    Paint([&](Painter& painter) { painter.DrawMesh(mesh); });
    EXPECT_EQ(Ink(Red), (Rect{10, 10, 30, 30}));
    EXPECT_TRUE(Shows(70, 70, Blue));
}

TEST_F(PainterTest, CentresCapitalsInTheirLineAndOutlinesThemEvenly) {
    const TextLayout text("H", {.size = 64, .bold = true, .color = Red, .outlineWidth = 4, .outlineColor = Blue});
    Paint([&](Painter& painter) { painter.DrawText(text, Whole.Center() + text.Size() * Vec2{-0.5f, 0.5f}); });
    EXPECT_LE(Distance(Ink(Red).Center(), Whole.Center()), 1.5f);
    EXPECT_LE(Distance(Ink(Blue).Center(), Ink(Red).Center()), 1);
    EXPECT_NEAR(Ink(Blue).height, Ink(Red).height + 8, 1);
}

TEST_F(PainterTest, GlyphsPlacedOnAPageThatWasDrawnFromShowWithTheOthers) {
    const TextStyle style{.size = 40, .color = Red};
    const TextLayout first("I", style);
    const TextLayout both("IO", style);
    const auto draw = [](const TextLayout& text) {
        return [&text](Painter& painter) { painter.DrawText(text, {5, 90}); };
    };
    Paint(draw(first));
    // The second frame adds a glyph to the page that the first drew from; the third draws from what replaced it.
    Paint(draw(both));
    const Picture added = Painted();
    Paint(draw(both));

    Window fresh{{.visible = false}};
    const Picture atOnce = fresh.Capture(draw(both), Whole);
    EXPECT_GT(Ink(Red).width, 30) << "both letters show";
    EXPECT_EQ(added, atOnce);
    EXPECT_EQ(Painted(), atOnce);
}

TEST_F(PainterTest, CapturesStraightAlphaOnAClearBackground) {
    Paint([](Painter& painter) { painter.DrawShape(Whole, {.color = Red.WithAlpha(0.5f)}); }, Colors::Clear);
    // Premultiplied, red would read 0.5 instead of 1 and fail.
    EXPECT_TRUE(Shows(50, 50, Red.WithAlpha(0.5f)));
}

TEST(SpriteTest, ReadsSizeAndPivotWithoutAWindow) {
    EXPECT_EQ(Flag().Bounds(), (Rect{-0.25f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(Sprite::Decode("<svg stroke-width='9' viewBox='0 0 30 40'/>").Size(), (Vec2{30, 40}));
}

TEST(SpriteTest, SurvivesPngAndRefusesJunk) {
    Picture picture(3, 2, Blue);
    picture.SetPixel(0, 1, Red.WithAlpha(0.5f));
    const std::string png = picture.EncodePng();
    EXPECT_EQ(Picture::Decode(png), picture);
    // A PNG's signature and header chunk take 33 bytes, so the first 40 hold a whole header but no
    // pixels.
    for (const std::string& junk : {std::string(), std::string("<svg>"), std::string("<html>"), png.substr(0, 40)}) {
        EXPECT_FALSE(Sprite::Decode(junk));
    }
}

} // namespace
} // namespace Orvak::Engine
