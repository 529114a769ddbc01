/*
 * Finds glyphs by character and style, rasterising each on its first request and keeping the entry
 * for later ones. New pixels go only into the last page's memory and reach a texture when changed
 * pages are uploaded. As that can give a page another texture, the upload also corrects the
 * entries, and drawing already collected must be switched to match.
 */
#include "Engine/Graphics/Detail/GlyphAtlas.h"

#include "Engine/Graphics/Detail/Font.h"

#include <algorithm>
#include <utility>

namespace Orvak::Engine {
namespace {

constexpr int PageSide = 1024;
constexpr std::size_t MostPages = 4;

// Flips the vertical axis, as uv counts from the bottom: a place 64 pixels high at the page's top
// gets y = 1 - 64 / 1024 = 0.9375.
Rect ToUv(const SDL_Rect& place) {
    const auto share = [](int pixels) { return static_cast<float>(pixels) / PageSide; };
    return {share(place.x), 1 - share(place.y + place.h), share(place.w), share(place.h)};
}

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(char32_t character, bool bold, int size, int outline) {
    // Bold takes bit 0, outline the bits from 1 and size those from 16, so bold at size 20 with
    // outline 2 gives 20 * 65536 + 5.
    const auto style = static_cast<std::uint64_t>(size << 16 | outline << 1 | (bold ? 1 : 0));
    const auto [found, isNew] = _entries.try_emplace(style << 32 | character);
    Entry& entry = found->second;
    if (!isNew) return entry;

    const auto [picture, origin] = Font::Get(bold).Rasterize(character, size, outline);
    // The entry stays with its null texture, so a glyph without ink is not rasterised again.
    if (picture.IsEmpty()) return entry;
    const SDL_Rect place = Allocate(picture.Width(), picture.Height());
    // Read only after Allocate, which may have added the page.
    entry.texture = _pages.back().texture.get();
    entry.uv = ToUv(place);
    const auto em = static_cast<float>(size);
    entry.bounds = Rect::FromCorners(origin / em, (origin + entry.uv.Size() * PageSide) / em);
    Write(picture, place);
    return entry;
}

std::vector<std::pair<SDL_Texture*, SDL_Texture*>> GlyphAtlas::Upload() {
    std::vector<std::pair<SDL_Texture*, SDL_Texture*>> replaced;
    for (Page& page : _pages) {
        if (!std::exchange(page.changed, false)) continue;
        if (!std::exchange(page.drawn, true)) {
            SDL_UpdateTexture(page.texture.get(), nullptr, page.pixels.data(), PageSide * 4);
            continue;
        }
        auto texture = CreateTexture(_renderer, PageSide, PageSide, SDL_TEXTUREACCESS_STATIC);
        SDL_UpdateTexture(texture.get(), nullptr, page.pixels.data(), PageSide * 4);
        replaced.emplace_back(page.texture.get(), texture.get());
        _replaced.push_back(std::exchange(page.texture, std::move(texture)));
    }
    for (auto& [key, entry] : _entries) {
        for (const auto& [before, after] : replaced) {
            if (entry.texture == before) entry.texture = after;
        }
    }
    return replaced;
}

void GlyphAtlas::Trim() {
    _replaced.clear();
    if (_pages.size() <= MostPages) return;
    // Entries point at the pages' textures, so both go together. Allocate resets its position when
    // it finds no page.
    _pages.clear();
    _entries.clear();
}

void GlyphAtlas::Write(const Picture& picture, const SDL_Rect& place) {
    Page& page = _pages.back();
    const auto rowBytes = static_cast<std::size_t>(picture.Width()) * 4;
    for (int row = 0; row < picture.Height(); ++row) {
        const auto at = (static_cast<std::size_t>(place.y + row) * PageSide + static_cast<std::size_t>(place.x)) * 4;
        std::copy_n(picture.Bytes().begin() + static_cast<std::ptrdiff_t>(rowBytes) * row, rowBytes,
            page.pixels.begin() + static_cast<std::ptrdiff_t>(at));
    }
    page.changed = true;
}

SDL_Rect GlyphAtlas::Allocate(int width, int height) {
    // Starts a shelf below the tallest glyph of this one: at x = 1000, a width of 30 passes 1024
    // and moves to x = 0.
    if (_next.x + width > PageSide) _next = {0, _next.y + std::exchange(_shelfHeight, 0)};
    if (_pages.empty() || _next.y + height > PageSide) {
        // Cleared all over, as smooth scaling reads a little beyond each glyph.
        _pages.push_back({CreateTexture(_renderer, PageSide, PageSide, SDL_TEXTUREACCESS_STATIC),
            std::vector<std::uint8_t>(std::size_t{PageSide} * PageSide * 4), true});
        _next = {};
        _shelfHeight = 0;
    }
    const SDL_Rect place{_next.x, _next.y, width, height};
    _next.x += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return place;
}

} // namespace Orvak::Engine
