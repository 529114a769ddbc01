/*
 * Checks what the camera sees, in which order sprites are drawn and how long particles live, in an
 * application without any game in it. Time moves in steps of 0.1 seconds, and the results are read
 * from captured pixels, from events and from handles that turn false once their object is gone.
 */
#include "Engine/Graphics/Picture.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Object.h"
#include "Engine/World/Camera.h"
#include "Engine/World/ParticleSystem.h"
#include "Engine/World/SpriteRenderer.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Engine {
namespace {

constexpr Color Red = Color::Rgb(0xFF0000);
constexpr Color Blue = Color::Rgb(0x0000FF);

/// The camera sees 5 by 10 units, 20 pixels to the unit.
class WorldTest : public Testing::RunFixture {
protected:
    static SpriteRenderer& UnitSquare(Color color, int sortingOrder = 0) {
        return Object::Create("Square").Add<SpriteRenderer>(
            Sprite::FromPicture(Picture(100, 100, color)), sortingOrder);
    }

    void Step(int frames = 1) {
        while (frames-- > 0) application.Step(0.1f);
    }

    Application application{Screen{.size = {100, 200}}};
    // A size of 5 is half the height in view: 200 pixels over 10 units make 20 pixels to the unit.
    Camera& camera = Object::Create("Camera").Add<Camera>(5.0f);
};

TEST_F(WorldTest, DrawsByOrderWhereTheCameraSaysThingsAre) {
    camera.Owner().SetPosition({1, -2});
    SpriteRenderer& red = UnitSquare(Red, 1);
    UnitSquare(Blue);
    // The origin lies 1 unit left of the camera and 2 above it: 50 - 20 = 30 and 100 + 40 = 140.
    EXPECT_EQ(camera.WorldToScreenPoint({}), (Vec2{30, 140}));
    EXPECT_LT(camera.ScreenToWorldPoint({30, 140}).Length(), 0.001f);

    EXPECT_EQ(application.CaptureScreen().Pixel(38, 148), Red);
    // With equal orders the square created later, the blue one, lies on top.
    red.SetSortingOrder(0);
    EXPECT_EQ(application.CaptureScreen().Pixel(38, 148), Blue);
    EXPECT_EQ(application.CaptureScreen().Pixel(42, 148), Colors::Black);
}

TEST_F(WorldTest, ReportsComingIntoViewAndLeavingItWithoutDrawing) {
    SpriteRenderer& square = UnitSquare(Red);
    std::vector<bool> changes;
    square.OnScreenChanged.Add([&](bool isOnScreen) { changes.push_back(isOnScreen); });
    // The view ends at 5 and the square reaches 0.5 from its centre, so it is visible at 5.4 and
    // gone at -5.6.
    for (const float y : {9.0f, 5.4f, 0.0f, -5.6f, 0.0f}) {
        square.Owner().SetPosition({0, y});
        Step();
    }
    square.Owner().SetActive(false);
    Step();
    EXPECT_THAT(changes, testing::ElementsAre(true, false, true, false));
}

TEST_F(WorldTest, ParticlesAreEmittedForTheirDurationAndThenTakeTheirObjectAway) {
    const Handle<ParticleSystem> system =
        &ParticleSystem::PlayAt({}, {.burst = 3, .rate = 15, .duration = 0.5f, .lifetime = {1}});
    Step(8);
    // 15 a second for 0.5 seconds is 7.5, of which 7 whole particles come out; with a lifetime of
    // 1 second all are still alive at 0.8.
    EXPECT_EQ(system->ParticleCount(), 3 + 7);
    Step(8);
    EXPECT_FALSE(system);
}

TEST_F(WorldTest, ParticlesStayBehindTheirObject) {
    auto& system = ParticleSystem::PlayAt({}, {.colors = {Red}, .burst = 1, .speed = {0}, .size = {1}});
    Step();
    system.Owner().SetPosition({40, 0});
    EXPECT_EQ(application.CaptureScreen().Pixel(50, 100), Red);
}

} // namespace
} // namespace Orvak::Engine
