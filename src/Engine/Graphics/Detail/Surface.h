#pragma once

#include "Engine/Graphics/Detail/GlyphAtlas.h"
#include "Engine/Graphics/Detail/TextureCache.h"

#include <optional>
#include <vector>

namespace Orvak::Engine {

/// Where a painter's triangles go. It collects them into one batch for as long as texture and clip stay the same, and
/// hands the batches to the renderer only when the frame ends. A glyph written into a page of the atlas then never
/// finds the page already in use by the frame's drawing, which would make the driver finish all of that drawing first.
/// Positions are the render target's pixels, from the top left.
class Surface final {
public:
    /// Rasterised pictures are kept in `pictures`, unless it is empty, within `picturesBudget` bytes; textures take up
    /// to `texturesBudget` bytes of memory.
    Surface(SDL_Renderer& renderer, const std::filesystem::path& pictures,
        std::size_t picturesBudget = PictureStore::DefaultBudget,
        std::size_t texturesBudget = TextureCache::DefaultBudget)
        : _renderer(renderer), _textures(renderer, pictures, picturesBudget, texturesBudget), _glyphs(renderer) {}

    TextureCache& Textures() { return _textures; }
    GlyphAtlas& Glyphs() { return _glyphs; }

    /// While preparing, a painter draws nothing and its frame does not end: the sprites that it would draw are only
    /// asked of the texture cache's threads, and the glyphs of its texts are placed.
    void SetPreparing(bool preparing) { _preparing = preparing; }
    [[nodiscard]] bool IsPreparing() const { return _preparing; }

    /// The texture that shows the sprite at that scale; none while preparing.
    SDL_Texture* TextureOf(const SpriteSource& source, float pixelsPerSpritePixel);

    void BeginFrame(Color background);
    void EndFrame();

    /// Both end the batch when they change something, and with it the numbering of vertices.
    void SetTexture(SDL_Texture* texture);
    void SetClip(const Rect& pixels);

    /// Returns the number of the vertex.
    int AddVertex(Vec2 pixel, Color color, Vec2 uv = {});
    void AddTriangle(int a, int b, int c);

    /// Adds the `uv` region of the texture, covering `rect` as `toPixels` places it.
    void AddQuad(const Affine& toPixels, const Rect& rect, Color color, const Rect& uv = {0, 0, 1, 1});

private:
    struct Batch {
        SDL_Texture* texture = nullptr;
        std::optional<SDL_Rect> clip;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    void Flush();
    void DrawBatches();

    SDL_Renderer& _renderer;
    TextureCache _textures;
    GlyphAtlas _glyphs;
    bool _preparing = false;
    SDL_Texture* _texture = nullptr;
    std::optional<SDL_Rect> _clip;
    std::vector<Batch>
        _batches; ///< Their buffers are kept from frame to frame; the first `_batchCount` are this frame's.
    std::size_t _batchCount = 0;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Orvak::Engine
