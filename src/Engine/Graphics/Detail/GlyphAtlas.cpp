#include "Engine/Graphics/Detail/GlyphAtlas.h"

#include "Engine/Graphics/Detail/Font.h"

#include <utility>

namespace Orvak::Engine {
namespace {

constexpr int PageSide = 1024;
constexpr std::size_t MostPages = 4;

Rect ToUv(const SDL_Rect& place) {
    const auto share = [](int pixels) { return static_cast<float>(pixels) / PageSide; };
    return {share(place.x), 1 - share(place.y + place.h), share(place.w), share(place.h)};
}

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(char32_t character, bool bold, int size, int outline) {
    const auto style = static_cast<std::uint64_t>(size << 16 | outline << 1 | (bold ? 1 : 0));
    const auto [found, isNew] = _entries.try_emplace(style << 32 | character);
    Entry& entry = found->second;
    if (!isNew) return entry;

    const auto [picture, origin] = Font::Get(bold).Rasterize(character, size, outline);
    if (picture.IsEmpty()) return entry;
    const SDL_Rect place = Allocate(picture.Width(), picture.Height());
    entry.texture = _pages.back().get();
    entry.uv = ToUv(place);
    const auto em = static_cast<float>(size);
    entry.bounds = Rect::FromCorners(origin / em, (origin + entry.uv.Size() * PageSide) / em);
    SDL_UpdateTexture(entry.texture, &place, picture.Bytes().data(), picture.Width() * 4);
    return entry;
}

void GlyphAtlas::Trim() {
    if (_pages.size() <= MostPages) return;
    _pages.clear();
    _entries.clear();
}

SDL_Rect GlyphAtlas::Allocate(int width, int height) {
    if (_next.x + width > PageSide) _next = {0, _next.y + std::exchange(_shelfHeight, 0)};
    if (_pages.empty() || _next.y + height > PageSide) {
        _pages.push_back(CreateTexture(_renderer, PageSide, PageSide, SDL_TEXTUREACCESS_STATIC));
        // Smooth scaling reads a little beyond each glyph.
        SDL_UpdateTexture(_pages.back().get(), nullptr, Picture(PageSide, PageSide).Bytes().data(), PageSide * 4);
        _next = {};
        _shelfHeight = 0;
    }
    const SDL_Rect place{_next.x, _next.y, width, height};
    _next.x += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return place;
}

} // namespace Orvak::Engine
