#pragma once

#include "Engine/Graphics/Detail/Sdl.h"

#include <map>

namespace Orvak::Engine {

class SpriteSource;

/// Keeps the sprites' textures at the sizes they were drawn in, within a memory budget.
class TextureCache final {
public:
    explicit TextureCache(SDL_Renderer& renderer) : _renderer(renderer) {}

    SDL_Texture* Find(const SpriteSource& source, float pixelsPerSpritePixel);

    /// While over budget, drops the textures that have gone unused longest; never one of the frame just drawn. After a
    /// frame that rasterised, hands the memory of the pictures back to the system.
    void EndFrame();

private:
    struct Entry {
        std::shared_ptr<const SpriteSource> source; ///< Keeps the address in the key from being reused.
        SdlPtr<SDL_Texture> texture;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };

    Entry Create(const SpriteSource& source, int level);

    SDL_Renderer& _renderer;
    std::map<std::pair<const SpriteSource*, int>, Entry> _entries;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
    bool _rasterizedThisFrame = false;
};

} // namespace Orvak::Engine
