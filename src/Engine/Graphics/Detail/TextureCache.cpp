#include "Engine/Graphics/Detail/TextureCache.h"

#include "Engine/Graphics/Detail/SpriteSource.h"

#include <malloc.h>
#include <utility>

namespace Orvak::Engine {
namespace {

constexpr std::size_t Budget = std::size_t{40} << 20;

} // namespace

SDL_Texture* TextureCache::Find(const SpriteSource& source, float pixelsPerSpritePixel) {
    const std::pair key(&source, source.LevelFor(pixelsPerSpritePixel));
    auto found = _entries.find(key);
    if (found == _entries.end()) found = _entries.emplace(key, Create(source, key.second)).first;
    found->second.lastFrame = _frame;
    return found->second.texture.get();
}

void TextureCache::EndFrame() {
    while (_bytes > Budget) {
        const auto oldest = std::ranges::min_element(_entries, {}, [](const auto& e) { return e.second.lastFrame; });
        if (oldest->second.lastFrame == _frame) break;
        _bytes -= oldest->second.bytes;
        _entries.erase(oldest);
    }
    // Pictures are megabytes each, and the allocator keeps what they leave behind for reuse unless it is asked to
    // give it back; a few frames that open a screen would otherwise raise the resident size for good.
    if (std::exchange(_rasterizedThisFrame, false)) malloc_trim(0);
    ++_frame;
}

TextureCache::Entry TextureCache::Create(const SpriteSource& source, int level) {
    _rasterizedThisFrame = true;
    Picture picture = source.Rasterize(level);
    if (picture.IsEmpty()) picture = Picture(1, 1);
    auto texture = CreateTexture(_renderer, picture.Width(), picture.Height(), SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(texture.get(), nullptr, picture.Bytes().data(), picture.Width() * 4);
    _bytes += picture.Bytes().size();
    return {source.shared_from_this(), std::move(texture), picture.Bytes().size()};
}

} // namespace Orvak::Engine
