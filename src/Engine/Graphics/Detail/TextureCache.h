#pragma once

#include "Engine/Graphics/Detail/PictureStore.h"
#include "Engine/Graphics/Detail/Sdl.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Orvak::Engine {

class SpriteSource;

/// Keeps the sprites' textures at the sizes they were drawn in, within a memory budget.
///
/// A sprite that is drawn at a size not made yet, while another size of it is at hand, is drawn from that one for a
/// frame or two while a thread of the cache makes the right one: a growing or shrinking sprite then never holds up a
/// frame. Only a sprite's first size is made at once, and that one is read from the folder `pictures` where an earlier
/// launch kept it. The threads keep every picture of an SVG that they or the frame made, so the frame never writes a
/// file.
class TextureCache final {
public:
    /// Textures take up to this many bytes of memory at the window that the store's default budget is made for.
    static constexpr std::size_t DefaultBudget = std::size_t{40} << 20;

    /// Keeps no pictures between launches while `pictures` is empty, and within `picturesBudget` bytes; the textures,
    /// within `budget` bytes.
    explicit TextureCache(SDL_Renderer& renderer, const std::filesystem::path& pictures = {},
        std::size_t picturesBudget = PictureStore::DefaultBudget, std::size_t budget = DefaultBudget);

    /// A screen's pictures grow with the window's pixels, and so does the memory that holds them: the default, and more
    /// for a larger window, so that what a screen draws and what is made for one still hidden stay at hand.
    [[nodiscard]] static std::size_t BudgetFor(int windowPixels);

    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* Find(const SpriteSource& source, float pixelsPerSpritePixel);

    /// Has the threads make the sprite at that size, unless it is at hand or asked for already: a screen that is still
    /// hidden then finds its pictures made when it shows. A `Find` before they are done makes it at once.
    void Prepare(const SpriteSource& source, float pixelsPerSpritePixel);
    /// Whether sizes that `Prepare` asked for are still being made.
    [[nodiscard]] bool IsPreparing() const { return !_preparing.empty(); }

    /// While exact, every sprite is drawn at its own size, made at once if need be and not read from the store nor
    /// written to it: for pictures that are kept.
    void SetExact(bool exact) { _exact = exact; }

    /// The pictures that the threads have made and no frame has taken in yet, and those waiting to be written to the
    /// store, each take at most this share of the textures' budget, however far the threads or the frames fall behind:
    /// past it, a thread waits with what it made, and a picture that no longer fits among those to write is not kept
    /// this time.
    static constexpr std::size_t WaitingShare = 4;

    /// Takes in the sizes that the threads have made. Between frames.
    void BeginFrame();
    /// While over budget, drops the textures that have gone unused longest; never one of the frame just drawn. After a
    /// frame that brought the textures made since it last did to a few megabytes, hands the memory of the pictures back
    /// to the system.
    void EndFrame();

private:
    using Key = std::pair<const SpriteSource*, int>;
    struct Entry {
        std::shared_ptr<const SpriteSource> source; ///< Keeps the address in the key from being reused.
        SdlPtr<SDL_Texture> texture;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };
    struct Job {
        std::shared_ptr<const SpriteSource> source;
        int level = 0;
        Picture picture;
        bool toKeep = false; ///< Rasterised, not read from the store.
    };

    /// Of the sizes at hand, the nearest larger one, or else the largest; none if there are none.
    Entry* StandIn(const SpriteSource& source, int level);
    /// Gives the making of `key` to the threads, once.
    void Ask(const Key& key, const SpriteSource& source);
    Entry Create(const SpriteSource& source, const Picture& picture);
    /// The key under which the store keeps the source's pictures at `level`; empty if they are not kept.
    [[nodiscard]] std::string KeyOf(const SpriteSource& source, int level) const;
    /// Read from the store, or else rasterised; `made` tells which.
    Picture Make(const SpriteSource& source, int level, const std::string& key, bool& made) const;
    /// Has the threads write the picture to the store, if it was rasterised.
    void Keep(Job job);
    void Work(const std::stop_token& stop);

    SDL_Renderer& _renderer;
    std::map<Key, Entry> _entries;
    std::size_t _budget;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
    std::size_t _madeSinceTrim = 0; ///< Bytes of the textures made since memory was last handed back.
    bool _exact = false;
    std::optional<PictureStore> _store; ///< Written to by the threads alone.

    std::vector<Key> _asked;     ///< Given to the threads and not taken in yet.
    std::vector<Key> _preparing; ///< Those of them that `Prepare` asked for.
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::condition_variable_any _taken; ///< The frame took in what was made.
    std::deque<Job> _queue;             ///< Sizes to make, which go before keeping any unless many wait to be kept.
    std::vector<Job> _made;
    std::size_t _madeBytes = 0;
    std::deque<Job> _keeping; ///< Pictures to write to the store.
    std::size_t _keepingBytes = 0;
    std::mutex _storing;                ///< The store is written to by one thread at a time.
    std::vector<std::jthread> _threads; ///< Last, so that they stop before the rest goes.
};

} // namespace Orvak::Engine
