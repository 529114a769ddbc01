#include "Engine/Graphics/Detail/TextureCache.h"

#include "Engine/Graphics/Detail/SpriteSource.h"

#include <gtest/gtest.h>

#include "Base/Files.h"

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace Orvak::Engine {
namespace {

namespace fs = std::filesystem;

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

TEST_F(TextureCacheTest, ASoftPictureIsMadeAtItsShareOfTheSizeItIsDrawnAt) {
    struct Case {
        const char* detail;
        float madeAt; ///< The scale of the picture made for one drawn at a scale of 4.
    };
    for (const Case& test : {Case{"", 4}, Case{R"(data-detail="0.5")", 2}, Case{R"(data-detail="0.25")", 1},
             Case{R"(data-detail="1")", 4}, Case{R"(data-detail="3")", 4}, Case{R"(data-detail="0")", 4},
             Case{R"(data-detail="-1")", 4}, Case{R"(data-detail="soft")", 4}}) {
        SCOPED_TRACE(test.detail);
        const auto source = SpriteSource::FromSvg(fmt::format(
            R"(<svg viewBox="0 0 40 40" width="40" height="40" {}><rect width="40" height="40"/></svg>)", test.detail));
        ASSERT_TRUE(source);
        EXPECT_EQ(Width(_cache.Find(*source, 4)), source->Rasterize(source->LevelFor(test.madeAt)).Width());
    }
}

/// Counts how often its picture is rasterised.
class CountingSource final : public SpriteSource {
public:
    CountingSource() { size = {8, 8}; }
    [[nodiscard]] int LevelFor(float) const override { return 0; }
    [[nodiscard]] Picture Rasterize(int) const override {
        ++rasterised;
        return Picture(8, 8, Colors::White);
    }
    [[nodiscard]] std::string_view Contents() const override { return "<svg/>"; }

    mutable std::atomic<int> rasterised = 0;
};

/// Whose first picture, made on the cache's thread, waits until it is let go.
class HeldSource final : public SpriteSource {
public:
    HeldSource() { size = {8, 8}; }
    [[nodiscard]] int LevelFor(float) const override { return 0; }
    [[nodiscard]] Picture Rasterize(int) const override {
        if (rasterised++ == 0) {
            while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Picture(8, 8, Colors::White);
    }

    mutable std::atomic<int> rasterised = 0;
    std::atomic<bool> released = false;
};

/// A square picture of `side` pixels, counting how often it is rasterised.
class SquareSource final : public SpriteSource {
public:
    explicit SquareSource(int side) : _side(side) { size = {8, 8}; }
    [[nodiscard]] int LevelFor(float) const override { return 0; }
    [[nodiscard]] Picture Rasterize(int) const override {
        ++rasterised;
        return Picture(_side, _side);
    }

    mutable std::atomic<int> rasterised = 0;

private:
    int _side;
};

/// A square picture of `side` pixels kept under a name of its own, whose making waits while `gate` is shut.
class GatedSource final : public SpriteSource {
public:
    GatedSource(int side, const std::atomic<bool>& gate, std::string contents)
        : _side(side), _gate(gate), _contents(std::move(contents)) {
        size = {8, 8};
        name = _contents;
    }
    [[nodiscard]] int LevelFor(float) const override { return 0; }
    [[nodiscard]] Picture Rasterize(int) const override {
        while (!_gate) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++rasterised;
        return Picture(_side, _side, Colors::White);
    }
    [[nodiscard]] std::string_view Contents() const override { return _contents; }

    mutable std::atomic<int> rasterised = 0;

private:
    int _side;
    const std::atomic<bool>& _gate;
    std::string _contents;
};

/// The bytes allocated and not freed, the software renderer's textures included.
double LiveMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

/// Runs `frame` until `done` holds, or `milliseconds` pass.
void WaitFor(const std::function<bool()>& done, const std::function<void()>& frame = [] {}, int milliseconds = 2000) {
    for (int tries = 0; tries < milliseconds && !done(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
}

TEST_F(TextureCacheTest, WhatWaitsBetweenTheFramesAndTheThreadsStaysWithinTheBudgetHoweverFarEitherFallsBehind) {
    // Pictures of 1 MB, 64 of each kind, against budgets of 8 and 32 MB: what waited without a bound would be twice the
    // larger budget.
    constexpr int Side = 512;
    constexpr int Count = 64;
    constexpr double PictureMegabytes = 1;
    enum class Behind {
        Writing, ///< the threads are all busy making, while the frames make their first sizes, to be written
        Frames,  ///< no frame comes to take in what the threads make, as while the game is minimised
    };
    struct Case {
        Behind behind;
        std::size_t budgetMegabytes;
    };
    for (const Case& test :
        {Case{Behind::Writing, 8}, Case{Behind::Writing, 32}, Case{Behind::Frames, 8}, Case{Behind::Frames, 32}}) {
        SCOPED_TRACE(testing::Message() << (test.behind == Behind::Writing ? "writing" : "frames") << " behind, "
                                        << test.budgetMegabytes << " MB");
        const Files::TemporaryFolder folder;
        const std::size_t budget = test.budgetMegabytes << 20;
        const std::atomic<bool> open = true;
        std::atomic<bool> released = false;
        std::vector<std::shared_ptr<GatedSource>> sources;
        for (int index = 0; index < Count; ++index) {
            sources.push_back(std::make_shared<GatedSource>(Side, open, fmt::format("picture {}", index)));
        }
        std::vector<std::shared_ptr<GatedSource>> held;
        for (int index = 0; index < 4; ++index) {
            held.push_back(std::make_shared<GatedSource>(8, released, fmt::format("held {}", index)));
        }
        double most = 0;
        const double before = LiveMegabytes();
        {
            TextureCache cache(*_renderer, folder.Path() / "pictures", PictureStore::DefaultBudget, budget);
            const auto measure = [&] { most = std::max(most, LiveMegabytes() - before); };
            if (test.behind == Behind::Writing) {
                // More than there are threads, each holding one back from writing.
                for (const auto& source : held) cache.Prepare(*source, 1);
                for (const auto& source : sources) {
                    cache.BeginFrame();
                    (void)cache.Find(*source, 1);
                    cache.EndFrame();
                    measure();
                }
                released = true;
            } else {
                for (const auto& source : sources) cache.Prepare(*source, 1);
                WaitFor(
                    [&] {
                        int made = 0;
                        for (const auto& source : sources) made += source->rasterised;
                        measure();
                        return made == Count;
                    },
                    [] {}, 300);
                measure();
                // The frames come back, and all that was asked is made in the end.
                WaitFor([&] { return !cache.IsPreparing(); },
                    [&] {
                        cache.BeginFrame();
                        cache.EndFrame();
                    });
                EXPECT_FALSE(cache.IsPreparing());
            }
        }
        // The textures, the pictures waiting either way and one in the making on each thread.
        const double bound =
            2 * static_cast<double>(budget) / (1 << 20) / TextureCache::WaitingShare + 4 * PictureMegabytes;
        EXPECT_LT(most, static_cast<double>(test.budgetMegabytes) + bound);
    }
}

/// An 8-pixel picture whose making waits for a turn that the test hands out.
class TurnSource final : public SpriteSource {
public:
    explicit TurnSource(std::atomic<int>& turns) : _turns(turns) { size = {8, 8}; }
    [[nodiscard]] int LevelFor(float) const override { return 0; }
    [[nodiscard]] Picture Rasterize(int) const override {
        for (int left = _turns;; left = _turns) {
            if (left > 0 && _turns.compare_exchange_weak(left, left - 1)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Picture(8, 8);
    }

private:
    std::atomic<int>& _turns;
};

TEST_F(TextureCacheTest, PicturesToKeepAreWrittenBetweenOthersToMakeBeforeTheyMustBeDropped) {
    // Room for four pictures waiting to be written; past two, the threads write before they make any more.
    constexpr int Side = 32;
    constexpr std::size_t PictureBytes = std::size_t{Side} * Side * 4;
    constexpr std::size_t Budget = 4 * PictureBytes * TextureCache::WaitingShare;
    constexpr int Kept = 8;
    constexpr int Backlog = 5000; ///< More than the turns that the test can hand out, so that making never runs dry.
    const Files::TemporaryFolder folder;
    const fs::path pictures = folder.Path() / "pictures";
    std::atomic<int> turns = 0;
    const std::atomic<bool> open = true;
    std::vector<std::shared_ptr<TurnSource>> backlog;
    for (int index = 0; index < Backlog; ++index) backlog.push_back(std::make_shared<TurnSource>(turns));
    std::vector<std::shared_ptr<GatedSource>> kept;
    for (int index = 0; index < Kept; ++index)
        kept.push_back(std::make_shared<GatedSource>(Side, open, fmt::format("kept {}", index)));
    const PictureStore store(pictures);
    const auto written = [&](int count) {
        return std::ranges::count_if(kept.begin(), kept.begin() + count, [&](const auto& source) {
            return store.Load(PictureStore::KeyOf(source->name, 0, source->Contents())).has_value();
        });
    };
    {
        TextureCache cache(*_renderer, pictures, PictureStore::DefaultBudget, Budget);
        for (const auto& source : backlog) cache.Prepare(*source, 1);
        for (int index = 0; index < Kept; ++index) {
            // A frame makes a sprite's first size itself, and gives the picture to the threads to write.
            cache.BeginFrame();
            (void)cache.Find(*kept[index], 1);
            cache.EndFrame();
            // One picture of the backlog at a time, while no more than two wait to be written.
            WaitFor([&] { return written(index + 1) >= index - 1; },
                [&] {
                    int none = 0;
                    turns.compare_exchange_strong(none, 1);
                    cache.BeginFrame();
                    cache.EndFrame();
                },
                500);
        }
        turns = Backlog;
    }
    EXPECT_EQ(written(Kept), Kept) << "all kept for the next launch, none dropped";
}

TEST_F(TextureCacheTest, AtEveryWindowWhatIsMadeForAScreenStillHiddenIsAtHandWhenItShows) {
    // The pictures of the screen drawn and of the one still hidden that slides in over it, as large as the window:
    // 20 MB in all at the 1080p desktop's window, four times as much at the 4K one's.
    struct Case {
        int width;
        int height;
        int side;
    };
    for (const Case& test : {Case{468, 936, 800}, Case{936, 1872, 1600}}) {
        SCOPED_TRACE(testing::Message() << test.width << " x " << test.height);
        TextureCache cache(
            *_renderer, {}, PictureStore::DefaultBudget, TextureCache::BudgetFor(test.width * test.height));
        std::vector<std::shared_ptr<SquareSource>> drawn;
        std::vector<std::shared_ptr<SquareSource>> hidden;
        for (int index = 0; index < 4; ++index) {
            drawn.push_back(std::make_shared<SquareSource>(test.side));
            hidden.push_back(std::make_shared<SquareSource>(test.side));
        }
        const auto frame = [&] {
            cache.BeginFrame();
            for (const auto& source : drawn) (void)cache.Find(*source, 1);
            cache.EndFrame();
        };
        frame();
        for (const auto& source : hidden) cache.Prepare(*source, 1);
        for (int tries = 0; tries < 4000 && cache.IsPreparing(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frame();
        }
        ASSERT_FALSE(cache.IsPreparing());
        // The frames of the slide before the hidden screen comes into sight.
        for (int index = 0; index < 4; ++index) frame();
        cache.BeginFrame();
        for (const auto& source : hidden) {
            EXPECT_EQ(Width(cache.Find(*source, 1)), test.side);
            EXPECT_EQ(source->rasterised, 1) << "made once, on a thread";
        }
        cache.EndFrame();
    }
}

TEST_F(TextureCacheTest, APreparedSizeIsMadeOnTheThreadAndFoundAtHand) {
    const auto source = std::make_shared<CountingSource>();
    EXPECT_FALSE(_cache.IsPreparing());
    _cache.Prepare(*source, 1);
    _cache.Prepare(*source, 1);
    EXPECT_TRUE(_cache.IsPreparing());
    for (int tries = 0; tries < 2000 && _cache.IsPreparing(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        _cache.EndFrame();
        _cache.BeginFrame();
    }
    EXPECT_FALSE(_cache.IsPreparing());
    EXPECT_EQ(Width(_cache.Find(*source, 1)), 8);
    EXPECT_EQ(source->rasterised, 1) << "made once, on the thread";
}

TEST_F(TextureCacheTest, AFrameThatNeedsAPreparedSizeTooSoonMakesItItselfInsteadOfWaiting) {
    const auto source = std::make_shared<HeldSource>();
    _cache.Prepare(*source, 1);
    while (source->rasterised == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    SDL_Texture* made = _cache.Find(*source, 1);
    EXPECT_EQ(Width(made), 8);
    EXPECT_EQ(source->rasterised, 2);

    source->released = true;
    for (int tries = 0; tries < 2000 && _cache.IsPreparing(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        _cache.EndFrame();
        _cache.BeginFrame();
    }
    EXPECT_FALSE(_cache.IsPreparing());
    EXPECT_EQ(_cache.Find(*source, 1), made) << "the thread's late picture is not taken in";
}

TEST_F(TextureCacheTest, ALaterLaunchReadsTheFirstSizeThatAnEarlierOneKept) {
    const Files::TemporaryFolder folder;
    const auto kept = folder.Path() / "pictures";
    {
        TextureCache earlier(*_renderer, kept);
        const auto source = std::make_shared<CountingSource>();
        EXPECT_EQ(Width(earlier.Find(*source, 1)), 8);
        EXPECT_EQ(source->rasterised, 1);
        // Its thread writes the file.
        for (int tries = 0; tries < 2000 && (!fs::exists(kept) || fs::is_empty(kept)); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    TextureCache later(*_renderer, kept);
    const auto source = std::make_shared<CountingSource>();
    EXPECT_EQ(Width(later.Find(*source, 1)), 8);
    EXPECT_EQ(source->rasterised, 0);

    TextureCache exact(*_renderer, kept);
    exact.SetExact(true);
    EXPECT_EQ(Width(exact.Find(*source, 1)), 8);
    EXPECT_EQ(source->rasterised, 1) << "a picture that is kept is made afresh";
}

TEST_F(TextureCacheTest, APictureMadeForAScreenThatNeverShowedIsStillKeptForTheNextLaunch) {
    const Files::TemporaryFolder folder;
    const auto kept = folder.Path() / "pictures";
    {
        TextureCache earlier(*_renderer, kept);
        const auto source = std::make_shared<CountingSource>();
        earlier.Prepare(*source, 1);
        while (source->rasterised == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    TextureCache later(*_renderer, kept);
    const auto source = std::make_shared<CountingSource>();
    EXPECT_EQ(Width(later.Find(*source, 1)), 8);
    EXPECT_EQ(source->rasterised, 0);
}

} // namespace
} // namespace Orvak::Engine
