#pragma once

#include "Base/Geometry.h"
#include "Engine/Graphics/Detail/Sdl.h"

#include <unordered_map>
#include <vector>

namespace Orvak::Engine {

/// Rasterises glyphs on demand and packs them into a few shared textures.
///
/// New glyphs are written into a copy of their page in memory, and a page that changed gets a new texture at the end of
/// the frame, in `Upload`: writing into a texture that earlier frames still draw from makes the driver finish that
/// drawing first, while a new one is free at once.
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

    /// Gives the pages that have new glyphs since the last call their new textures, before the frame's drawing reaches
    /// the renderer. Returns the textures replaced and their replacements, which the frame's drawing must use instead;
    /// the old ones last until `Trim`.
    std::vector<std::pair<SDL_Texture*, SDL_Texture*>> Upload();

    /// Starts afresh once sizes that are no longer shown have piled up. Only between frames.
    void Trim();

private:
    struct Page {
        SdlPtr<SDL_Texture> texture;
        std::vector<std::uint8_t> pixels; ///< Four bytes a pixel, the top row first, as the texture has them.
        bool changed = false;
        bool drawn = false; ///< Whether a frame has drawn from the texture, which then has to be replaced to change.
    };

    SDL_Rect Allocate(int width, int height);
    void Write(const Picture& picture, const SDL_Rect& place);

    SDL_Renderer& _renderer;
    std::vector<Page> _pages;
    std::vector<SdlPtr<SDL_Texture>> _replaced;
    std::unordered_map<std::uint64_t, Entry> _entries;
    SDL_Point _next{};
    int _shelfHeight = 0;
};

} // namespace Orvak::Engine
