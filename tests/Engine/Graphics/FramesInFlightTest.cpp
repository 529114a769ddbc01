/*
 * Checks that presented frames are fenced so that the graphics driver cannot fall far behind, and
 * measures the memory this saves. One test decides from version strings whether fences exist, one
 * watches a real window's count of pending frames, and one floods an offscreen renderer with large
 * textures. The last two draw through SDL's offscreen driver and skip where it or OpenGL is not
 * available.
 */
#include "Engine/Graphics/Detail/FramesInFlight.h"
#include "Engine/Graphics/Window.h"
#include "support/BusyThreads.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Orvak::Engine {
namespace {

/// The bytes that the process has allocated and not freed, the driver's included.
double LiveMegabytes() {
    // Large blocks come from mmap and are counted in hblkhd, not in uordblks. Without that field
    // the textures of several megabytes would be missed.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

/// Real OpenGL with no display, as the benchmark draws.
class Offscreen final {
public:
    // Any failure returns early and leaves the renderer null, so a caller must check it before
    // drawing.
    explicit Offscreen(int width, int height) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window.reset(SDL_CreateWindow("Frames", 0, 0, width, height, SDL_WINDOW_HIDDEN));
        if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    }
    // A copy would shut down the video subsystem a second time.
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    ~Offscreen() {
        // The order matters: the renderer belongs to the window and both to the video subsystem.
        // Left to the members' own destructors, they would go only after the subsystem had been
        // shut down.
        renderer.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Clearing the hint gives the choice of driver back to the environment for later tests.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    }

    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
};

TEST(FramesInFlightTest, FencesAreTakenFromTheContextsVersionOrItsExtensionNotFromAnAddress) {
    struct Case {
        const char* version;
        bool hasSyncExtension;
        bool hasFences;
    };
    for (const Case& test : {
             Case{"4.6 (Compatibility Profile) Mesa 24.2.8-1", false, true},
             Case{"3.2.0 NVIDIA 535.54", false, true},
             Case{"3.1 Mesa 24.2.8", false, false},
             Case{"2.1 Mesa 24.2.8", false, false},
             Case{"2.1 Mesa 24.2.8", true, true},
             Case{"OpenGL ES 3.0 Mesa 24.2.8", false, true},
             Case{"OpenGL ES 3.2 Mesa 24.2.8", false, true},
             Case{"OpenGL ES 2.0 Mesa 24.2.8", true, false},
             Case{"OpenGL ES-CM 1.1 Mesa 24.2.8", true, false},
             Case{"", true, false},
             Case{"unknown", true, false},
         }) {
        SCOPED_TRACE(testing::Message() << '"' << test.version << "\" " << test.hasSyncExtension);
        EXPECT_EQ(FramesInFlight::HasFences(test.version, test.hasSyncExtension), test.hasFences);
    }
}

TEST(FramesInFlightTest, TheWindowHoldsTheDriverToTheFramesThatItShows) {
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    // A driver forced by the environment outranks the hint that Offscreen sets.
    if (forced && std::string_view(forced) != "offscreen") GTEST_SKIP() << "Another video driver is forced.";
    {
        // The probe has its own scope, so its renderer, subsystem and hint are gone before the
        // real window opens.
        const Offscreen probe(16, 16);
        if (!probe.renderer) GTEST_SKIP() << "No OpenGL without a display here: " << SDL_GetError();
        FramesInFlight fences(*probe.renderer);
        SDL_RenderPresent(probe.renderer.get());
        fences.Presented();
        // A count of zero right after presenting means that no fence could be made, so there is
        // nothing to measure.
        if (fences.Count() == 0) GTEST_SKIP() << "The renderer has no fences here.";
    }
    // A shown window with no display, which the environment's choice of a driver gives.
    struct Unset {
        Unset() = default;
        Unset(const Unset&) = delete;
        Unset& operator=(const Unset&) = delete;
        ~Unset() { unsetenv("SDL_VIDEODRIVER"); }
    };
    // Filled only if this test sets the variable, so a value from outside is kept. It is declared
    // before the window and so clears the variable after the window has closed.
    std::optional<Unset> unset;
    if (!forced) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        unset.emplace();
    }
    Window window({.title = "Frames", .screenSize = {360, 720}});
    for (int frame = 1; frame <= 6; ++frame) {
        window.Render([](Painter&) {});
        // The count grows by one per frame up to the limit and then stays there, because the
        // window waits for the oldest frame before it goes on.
        EXPECT_EQ(window.FramesBehind(), std::min<std::size_t>(frame, FramesInFlight::MostFrames)) << "frame " << frame;
    }
}

TEST(FramesInFlightTest, TheDriverHoldsOnlyTheLastFewFramesAndTheirTexturesHoweverFarBehindItFalls) {
    if (const char* forced = std::getenv("SDL_VIDEODRIVER"); forced && std::string_view(forced) != "offscreen")
        GTEST_SKIP() << "Another video driver is forced.";
    // Each frame draws a new picture of 4 MB many times over the window, and drops it: as a frame that places glyphs
    // replaces an atlas page. Submitting takes microseconds, drawing milliseconds, so the driver falls behind.
    constexpr int Frames = 90;
    // 1024 by 1024 pixels of 4 bytes make the 4 MB of each picture.
    constexpr int Side = 1024;
    constexpr double PictureMegabytes = 4;
    // hardware_concurrency may return 0 when the number is unknown.
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);
    struct Case {
        int width;
        int height;
        unsigned busyThreads;
    };
    // The second size has four times the pixels of the first. The third case adds one and a half
    // busy threads per core, 12 on 8 cores, to slow a driver that draws on the processor.
    for (const Case& test : {Case{468, 936, 0}, Case{936, 1872, 0}, Case{936, 1872, cores + cores / 2}}) {
        SCOPED_TRACE(
            testing::Message() << test.width << " x " << test.height << ", " << test.busyThreads << " busy threads");
        const Offscreen screen(test.width, test.height);
        if (!screen.renderer) GTEST_SKIP() << "No OpenGL without a display here: " << SDL_GetError();
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(screen.renderer.get(), &info);
        // Only the OpenGL renderers queue work in a driver that fences can hold back.
        if (std::string_view(info.name) != "opengl" && std::string_view(info.name) != "opengles2")
            GTEST_SKIP() << "The renderer is " << info.name;

        const Testing::BusyThreads load(test.busyThreads);
        // Half-transparent pixels make each layer blend with the one below, so no layer can be
        // skipped as hidden.
        const std::vector<std::uint8_t> pixels(std::size_t{Side} * Side * 4, 0x80);
        double most = 0;
        {
            // The inner scope releases the fences while their renderer still exists.
            FramesInFlight inFlight(*screen.renderer);
            // Measured once the renderer is ready, so that only the growth from the frames counts.
            const double before = LiveMegabytes();
            for (int frame = 0; frame < Frames; ++frame) {
                // Dropped at the end of each pass, but the driver keeps its storage until the
                // queued drawing is done. With no limit, 90 pictures could hold 360 MB.
                const SdlPtr<SDL_Texture> picture(SDL_CreateTexture(
                    screen.renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, Side, Side));
                ASSERT_TRUE(picture);
                SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
                SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), Side * 4);
                for (int layer = 0; layer < 12; ++layer)
                    SDL_RenderCopy(screen.renderer.get(), picture.get(), nullptr, nullptr);
                SDL_RenderPresent(screen.renderer.get());
                inFlight.Presented();
                // Read before the picture goes, so the frame being drawn is part of the peak.
                most = std::max(most, LiveMegabytes() - before);
            }
            EXPECT_LE(inFlight.Count(), FramesInFlight::MostFrames);
        }
        // The frames that the driver may hold, and one being drawn, each with its picture and its commands.
        EXPECT_LT(most, (FramesInFlight::MostFrames + 3) * PictureMegabytes * 1.5);
    }
}

} // namespace
} // namespace Orvak::Engine
