/*
 * Measures and draws glyphs through SDL_ttf. Advances and kernings are taken once at a large fixed
 * size, divided into ems and cached, while `Rasterize` draws at the size asked for and caches
 * nothing. Drawn glyphs are cropped to their ink, with an origin that tells where to put them
 * relative to the pen.
 */
#include "Engine/Graphics/Detail/Font.h"

#include "Base/Files.h"
#include "Engine/Graphics/Detail/Sdl.h"

#include <SDL_ttf.h>
#include <utf8.h>

namespace Orvak::Engine {
namespace {

/// The library measures in whole pixels, so measuring is done at a size where those are fine enough.
constexpr int MeasuringSize = 1000;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

Face Open(const std::filesystem::path& file) {
    // Constructed while the first static font in `Get` is still being built, so it is destroyed
    // after the fonts: their faces must be closed before TTF_Quit.
    static const FontLibrary library;
    Face face(TTF_OpenFont(file.c_str(), MeasuringSize), TTF_CloseFont);
    if (!face) throw std::runtime_error("Cannot read the font " + file.string());
    // Hinting would fit the outlines to the pixel grid of one size, and the measures would no
    // longer scale.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

std::filesystem::path FontFile(std::string_view name) {
    return Files::ProgramFolder() / "fonts" / name;
}

/// Cuts the ink out of `surface`, in which the pen stands at `pen` (from the top left).
Font::Bitmap Crop(const SDL_Surface& surface, SDL_Point pen) {
    const auto alpha = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
        // Blended glyphs come as 32-bit ARGB, with the alpha in the top byte. The pitch is in
        // bytes, so the row is found before the cast.
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    // Starts as an inside-out box that the first inked pixel replaces; if there is none, as for a
    // space, `max.x` stays -1.
    SDL_Point min{surface.w, surface.h};
    SDL_Point max{-1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alpha(x, y) == 0) continue;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x), y};
        }
    }
    if (max.x < 0) return {};

    // One for the inclusive bounds and two for the margins: ink from column 4 to 9 is 6 wide, and
    // the picture 8.
    Picture picture(max.x - min.x + 3, max.y - min.y + 3);
    std::uint8_t* out = picture.Bytes().data();
    for (int y = min.y - 1; y <= max.y + 1; ++y) {
        for (int x = min.x - 1; x <= max.x + 1; ++x) {
            // Invisible pixels are white too, so smooth scaling does not darken the edges. The
            // bounds test below also keeps the margin from reading outside the surface.
            out = std::fill_n(out, 3, 255);
            *out++ = x >= min.x && x <= max.x && y >= min.y && y <= max.y ? alpha(x, y) : 0;
        }
    }
    // Surface rows count downwards and the origin upwards. With the pen at row 20 and the last ink
    // in row 22, the margin ends at row 24, so the origin is at -4.
    return {std::move(picture), {static_cast<float>(min.x - 1 - pen.x), static_cast<float>(pen.y - max.y - 2)}};
}

} // namespace

// Two handles on the same file, because `Rasterize` changes the size and outline of its face,
// which would spoil measuring.
struct Font::Faces {
    Face measuring;
    Face drawing;
};

Font& Font::Get(bool bold) {
    static Font mediumFont(FontFile("Quicksand-Medium.ttf"));
    static Font boldFont(FontFile("Quicksand-Bold.ttf"));
    return bold ? boldFont : mediumFont;
}

Font::Font(const std::filesystem::path& file) : _faces(std::make_unique<Faces>(Open(file), Open(file))) {}

// Defined here, where `Faces` is complete, as `unique_ptr` needs to delete it.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return _advances.contains(character) || TTF_GlyphIsProvided32(_faces->measuring.get(), character) != 0;
}

float Font::Advance(char32_t character) {
    if (character == Replacement) return ReplacementAdvance;
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    if (left == Replacement || right == Replacement) return 0;
    // The left character fills the upper half of the key, so "AV" and "VA" are separate entries.
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // Only shaping a text applies the font's pair adjustments. The bars keep overhanging ink out of the width.
        const std::string pair = utf8::utf32to8(std::u32string{U'|', left, right, U'|'});
        // If "|AV|" is 1.80 wide, "||" 0.50 and the advances 0.70 and 0.65, the pair's kerning is
        // -0.05.
        entry->second = Width(pair) - Width("||") - Advance(left) - Advance(right);
    }
    return entry->second;
}

Font::Bitmap Font::Rasterize(char32_t character, int size, int outline) {
    TTF_Font* face = _faces->drawing.get();
    // The face keeps the outline of the last call, and the metrics must be those of the plain
    // glyph.
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, size);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // Ink that reaches left of the pen or above the ascent pushes the pen inwards: a `left` of -2
    // with an outline of 3 puts it at x = 5.
    const SDL_Point pen{std::max(0, -left) + outline, std::max(TTF_FontAscent(face), top) + outline};

    TTF_SetFontOutline(face, outline);
    const SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    return surface ? Crop(*surface, pen) : Bitmap{};
}

float Font::Width(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(_faces->measuring.get(), text.c_str(), &width, nullptr);
    return static_cast<float>(width) / MeasuringSize;
}

} // namespace Orvak::Engine
