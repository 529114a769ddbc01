/*
 * Collects a frame's triangles into batches and draws them together at its end. Vertices and
 * indices gather in one open batch, which a change of texture or clip closes. Ending the frame
 * closes the last one, uploads the glyph pages, redirects batches to the new textures and only
 * then draws.
 */
#include "Engine/Graphics/Detail/Surface.h"

#include <span>
#include <utility>

namespace Orvak::Engine {
namespace {

SDL_Color ToSdl(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lrint(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

void Surface::BeginFrame(Color background) {
    _textures.BeginFrame();
    const SDL_Color color = ToSdl(background);
    SDL_RenderSetClipRect(&_renderer, nullptr);
    _clip.reset();
    SDL_SetRenderDrawColor(&_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(&_renderer);
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
}

void Surface::EndFrame() {
    // Glyphs placed while preparing stay in their pages' memory, marked as changed, until a frame
    // that draws uploads them.
    if (_preparing) return;
    Flush();
    // The next frame starts without a texture, as the upload and the trimming below may retire the
    // one remembered here.
    _texture = nullptr;
    // Pages that took new glyphs this frame come with new textures, which its batches draw from instead.
    for (const auto& [before, after] : _glyphs.Upload()) {
        for (Batch& batch : std::span(_batches).first(_batchCount)) {
            if (batch.texture == before) batch.texture = after;
        }
    }
    DrawBatches();
    _textures.EndFrame();
    // Must follow the drawing, since it may destroy the pages that the batches draw from.
    _glyphs.Trim();
}

SDL_Texture* Surface::TextureOf(const SpriteSource& source, float pixelsPerSpritePixel) {
    if (!_preparing) return _textures.Find(source, pixelsPerSpritePixel);
    _textures.Prepare(source, pixelsPerSpritePixel);
    return nullptr;
}

void Surface::SetTexture(SDL_Texture* texture) {
    if (texture == _texture) return;
    // Closes the batch before the texture changes, because Flush stamps it with the current one.
    Flush();
    _texture = texture;
}

void Surface::SetClip(const Rect& pixels) {
    Flush();
    // Edges are rounded rather than the width, so that neighbouring clips meet: 10.4 to 20.6
    // becomes 10 to 21.
    const int left = Round(pixels.x);
    const int top = Round(pixels.y);
    // An empty rectangle would switch clipping off.
    _clip = SDL_Rect{left, top, std::max(Round(pixels.Max().x) - left, 1), std::max(Round(pixels.Max().y) - top, 1)};
}

int Surface::AddVertex(Vec2 pixel, Color color, Vec2 uv) {
    if (_preparing) return 0;
    // Turns uv back to SDL's count from the top, undoing the flip in the atlas: 0.9375 becomes
    // 0.0625.
    _vertices.push_back({{pixel.x, pixel.y}, ToSdl(color), {Clamp01(uv.x), Clamp01(1 - uv.y)}});
    return static_cast<int>(_vertices.size()) - 1;
}

void Surface::AddTriangle(int a, int b, int c) {
    if (_preparing) return;
    _indices.insert(_indices.end(), {a, b, c});
}

void Surface::AddQuad(const Affine& toPixels, const Rect& rect, Color color, const Rect& uv) {
    if (_preparing) return;
    // Corners are numbered from here within the open batch: if it holds 8 vertices, the triangles
    // are 8, 9, 10 and 8, 10, 11.
    const int first = static_cast<int>(_vertices.size());
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        AddVertex(toPixels.Point(rect.Min() + rect.Size() * corner), color, uv.Min() + uv.Size() * corner);
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void Surface::Flush() {
    if (!_indices.empty()) {
        if (_batchCount == _batches.size()) _batches.emplace_back();
        Batch& batch = _batches[_batchCount++];
        batch.texture = _texture;
        batch.clip = _clip;
        // The swap hands over the filled buffers and takes back those of an earlier frame, whose
        // old contents are cleared below while their memory is reused.
        batch.vertices.swap(_vertices);
        batch.indices.swap(_indices);
    }
    _vertices.clear();
    _indices.clear();
}

void Surface::DrawBatches() {
    // Resets the count but leaves the batches in place, ready for the next frame to refill.
    for (const Batch& batch : std::span(_batches).first(std::exchange(_batchCount, 0))) {
        SDL_RenderSetClipRect(&_renderer, batch.clip ? &*batch.clip : nullptr);
        SDL_RenderGeometry(&_renderer, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
            batch.indices.data(), static_cast<int>(batch.indices.size()));
    }
}

} // namespace Orvak::Engine
