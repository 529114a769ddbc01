/*
 * Checks which pictures a painter asks the texture cache for, and that preparing leaves the target
 * untouched. Both tests draw through a software renderer into a small surface in memory, so no
 * window is needed. A surface begins a frame, painters made on it draw, and its texture cache then
 * tells whether a picture was made by the frame or is still being prepared on a thread.
 */
#include "Engine/Graphics/Detail/Surface.h"

#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/Sprite.h"

#include <gtest/gtest.h>

#include <span>

namespace Orvak::Engine {
namespace {

constexpr int Side = 16;
constexpr Rect Whole{0, 0, Side, Side};

TEST(SurfaceTest, APreparingPainterDrawsNothingAndAsksForItsPicturesFadedOrNot) {
    // Declared before the renderer that draws into it, so that it is freed after it.
    const SdlPtr<SDL_Surface> target(SDL_CreateRGBSurfaceWithFormat(0, Side, Side, 32, SDL_PIXELFORMAT_RGBA32));
    const SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
    Surface surface(*renderer, {});
    const Sprite sprite =
        Sprite::Decode(R"(<svg viewBox="0 0 4 4" width="8" height="8"><rect width="4" height="4" fill="#FFF"/></svg>)");

    surface.BeginFrame(Colors::Black);
    surface.SetPreparing(true);
    {
        Painter painter(surface, Whole, Whole);
        EXPECT_TRUE(painter.IsPreparing());
        // Covers the whole target in white, so a single call that really drew would show in the
        // pixels below.
        painter.DrawShape(Whole, {.color = Colors::White});
        // At opacity 0 a normal frame would need no picture, but while preparing the sprite must
        // be asked for all the same, as it may fade in later.
        painter.SetOpacity(0);
        painter.DrawSprite(sprite, Whole);
    }
    surface.SetPreparing(false);
    {
        const Painter painter(surface, Whole, Whole);
        EXPECT_FALSE(painter.IsPreparing());
    }
    EXPECT_TRUE(surface.Textures().IsPreparing()) << "the faded sprite is made on the thread";

    SDL_LockSurface(target.get());
    // Reads 16 x 16 pixels as one run, which holds as long as a row is 64 bytes with no padding.
    const std::span pixels(static_cast<const Uint32*>(target->pixels), Side * Side);
    const Uint32 black = SDL_MapRGBA(target->format, 0, 0, 0, 255);
    EXPECT_TRUE(std::ranges::all_of(pixels, [&](Uint32 pixel) { return pixel == black; }));
    SDL_UnlockSurface(target.get());
}

TEST(SurfaceTest, APainterMakesNoPictureForWhatItDrawsTooFaintToShow) {
    const SdlPtr<SDL_Surface> target(SDL_CreateRGBSurfaceWithFormat(0, Side, Side, 32, SDL_PIXELFORMAT_RGBA32));
    const SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
    enum class Drawing { Sprite, Mesh };
    struct Case {
        Drawing drawing;
        float opacity;
        float tintAlpha;
        bool made;
    };
    const Case cases[] = {
        {Drawing::Mesh, 0, 1, false},
        {Drawing::Mesh, 1.0f / 1024, 1, false},
        {Drawing::Mesh, 1, 1.0f / 1024, false},
        {Drawing::Mesh, 0.5f, 1, true},
        {Drawing::Sprite, 1.0f / 1024, 1, false},
        {Drawing::Sprite, 0.5f, 1, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << (test.drawing == Drawing::Mesh ? "mesh" : "sprite") << " at opacity "
                                        << test.opacity << ", tint alpha " << test.tintAlpha);
        // New for each case, as is the sprite, so no picture from an earlier case is at hand.
        Surface surface(*renderer, {});
        const Sprite sprite = Sprite::FromPicture(Picture(4, 4, Colors::White));
        const Color tint = Colors::White.WithAlpha(test.tintAlpha);
        Mesh mesh;
        // The quad itself is opaque white, so only the opacity and the tint make the mesh faint.
        mesh.AddQuad(sprite, Whole, Colors::White);
        surface.BeginFrame(Colors::Black);
        {
            Painter painter(surface, Whole, Whole);
            painter.SetOpacity(test.opacity);
            if (test.drawing == Drawing::Mesh) {
                painter.DrawMesh(mesh, tint);
            } else {
                painter.DrawSprite(sprite, Whole, tint);
            }
        }
        // A picture that the frame made is at hand; one that it did not is asked of the threads.
        surface.Textures().Prepare(*sprite.Source(), 1);
        EXPECT_EQ(!surface.Textures().IsPreparing(), test.made);
    }
}

} // namespace
} // namespace Orvak::Engine
