#include "Engine/Graphics/Detail/TextureCache.h"

#include "Engine/Graphics/Detail/SpriteSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Orvak::Engine {
namespace {

/// A renderer that draws into memory, without a window.
class TextureCacheTest : public testing::Test {
protected:
    TextureCacheTest()
        : _target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32)),
          _renderer(SDL_CreateSoftwareRenderer(_target.get())),
          _cache(*_renderer) {}

    static int Width(SDL_Texture* texture) {
        int width = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
        return width;
    }

    /// What the cache gives for the scale once the thread has had time to make it.
    SDL_Texture* Settled(float scale) {
        SDL_Texture* found = _cache.Find(*_source, scale);
        for (int tries = 0; tries < 2000 && Width(found) != Side(scale); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            _cache.EndFrame();
            _cache.BeginFrame();
            found = _cache.Find(*_source, scale);
        }
        return found;
    }

    /// The width of the picture that the scale is made at: a few fixed steps apart.
    [[nodiscard]] int Side(float scale) const {
        return static_cast<int>(_source->Rasterize(_source->LevelFor(scale)).Width());
    }

    std::shared_ptr<SpriteSource> _source = SpriteSource::FromSvg(
        R"(<svg viewBox="0 0 40 40" width="40" height="40"><rect width="40" height="40"/></svg>)");
    SdlPtr<SDL_Surface> _target;
    SdlPtr<SDL_Renderer> _renderer;
    TextureCache _cache;
};

TEST_F(TextureCacheTest, ANewSizeOfASpriteIsDrawnFromOneAtHandUntilItIsMade) {
    SDL_Texture* first = _cache.Find(*_source, 1);
    EXPECT_EQ(Width(first), Side(1)) << "the first size is made at once";

    EXPECT_EQ(_cache.Find(*_source, 3), first) << "growing";
    SDL_Texture* large = Settled(3);
    EXPECT_EQ(Width(large), Side(3));

    EXPECT_EQ(_cache.Find(*_source, 0.5f), first) << "shrinking takes the nearest larger size";
    EXPECT_EQ(Width(Settled(0.5f)), Side(0.5f));
    EXPECT_EQ(_cache.Find(*_source, 3), large) << "a size once made stays";
}

TEST_F(TextureCacheTest, AnExactCacheMakesEachSizeAtOnce) {
    (void)_cache.Find(*_source, 1);
    _cache.SetExact(true);
    EXPECT_EQ(Width(_cache.Find(*_source, 2)), Side(2));
}

} // namespace
} // namespace Orvak::Engine
