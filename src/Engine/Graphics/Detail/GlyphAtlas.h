#pragma once

#include "Base/Geometry.h"
#include "Engine/Graphics/Detail/Sdl.h"

#include <unordered_map>
#include <vector>

namespace Orvak::Engine {

/// Rasterises glyphs on demand and packs them into a few shared textures.
class GlyphAtlas final {
public:
    static constexpr int LargestSize = 256;
    static constexpr int LargestOutline = 64;

    struct Entry {
        SDL_Texture* texture = nullptr; ///< Null for a glyph with no ink.
        Rect uv;
        Rect bounds; ///< In ems, from the pen's position.
    };

    explicit GlyphAtlas(SDL_Renderer& renderer) : _renderer(renderer) {}

    const Entry& Find(char32_t character, bool bold, int size, int outline);

    /// Starts afresh once sizes that are no longer shown have piled up. Only between frames.
    void Trim();

private:
    SDL_Rect Allocate(int width, int height);

    SDL_Renderer& _renderer;
    std::vector<SdlPtr<SDL_Texture>> _pages;
    std::unordered_map<std::uint64_t, Entry> _entries;
    SDL_Point _next{};
    int _shelfHeight = 0;
};

} // namespace Orvak::Engine
