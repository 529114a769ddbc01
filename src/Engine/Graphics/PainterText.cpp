/*
 * Draws a finished TextLayout as textured quads from the surface's glyph atlas. DrawText picks the
 * pixel size at which glyphs are rasterised, then passes over them up to three times, back to
 * front: shadow, outline, fill. Positions stay in the painter's units until _toPixels maps them,
 * so the raster size affects how sharp a glyph is, not where it stands or how large it appears.
 */
#include "Engine/Graphics/Detail/Font.h"
#include "Engine/Graphics/Detail/Surface.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/TextLayout.h"

namespace Orvak::Engine {
namespace {

/// Small glyphs are rasterised up to twice as large as they are shown, which keeps their spacing even at any
/// position. Sizes come in steps, so that a growing text reuses them.
int RasterSize(float pixelsPerEm) {
    constexpr float LargestOversampled = 64;
    // At 20 pixels per em, 28.3 is wanted and the next half power of two is 32. At 50 the wanted
    // size stops at 64.
    const float wanted =
        std::max(pixelsPerEm, std::min(pixelsPerEm * std::numbers::sqrt2_v<float>, LargestOversampled));
    const float stepped = std::exp2(std::ceil(2 * std::log2(std::max(wanted, 8.0f))) / 2);
    return static_cast<int>(std::min<float>(stepped, GlyphAtlas::LargestSize));
}

ShapeStyle ReplacementBox(float em, Color color) {
    return {.radius = em * 0.1f, .borderWidth = em * 0.08f, .borderColor = color};
}

} // namespace

void Painter::DrawText(const TextLayout& text, Vec2 topLeft, Color tint) {
    const TextStyle& style = text.Style();
    const float em = style.size;
    // The division by em further down relies on this check too.
    if (em <= 0 ||
        !Shows(Rect{topLeft.x, topLeft.y - text.Size().y, text.Size().x, text.Size().y}.Expanded(em), tint)) {
        return;
    }

    const int size = RasterSize(em * std::max(_toPixels.Scale().x, _toPixels.Scale().y));
    const auto outlinePixels = static_cast<int>(std::lround(style.outlineWidth / em * static_cast<float>(size)));
    // A thin outline keeps at least one raster pixel instead of rounding away to nothing.
    const int outline = style.outlineWidth > 0 ? std::clamp(outlinePixels, 1, GlyphAtlas::LargestOutline) : 0;
    const bool isUpright = _toPixels.xAxis.y == 0;

    // Without a colour of its own a layer takes each glyph's.
    const auto drawLayer = [&](Vec2 offset, int stroke, std::optional<Color> layerColor) {
        for (const TextLayout::Glyph& glyph : text.Glyphs()) {
            const Vec2 pen = topLeft + offset + glyph.position;
            if (glyph.character == U' ' || !IsVisible(Rect::Around(pen, Vec2{em, em} * 3))) continue;
            // The style's alpha is left out here because the next line applies it to every layer:
            // at 0.5 the fill is halved once, not twice.
            const Color own = glyph.color.value_or(style.color.WithAlpha(1));
            const Color color = layerColor.value_or(own) * tint * Colors::White.WithAlpha(style.color.a);
            if (glyph.character == Font::Replacement) {
                DrawShape({pen.x + em * 0.1f, pen.y, em * 0.5f, em * 0.7f}, ReplacementBox(em, color));
                continue;
            }
            const GlyphAtlas::Entry& entry = _surface.Glyphs().Find(glyph.character, glyph.bold, size, stroke);
            if (!entry.texture) continue;
            Affine place = _toPixels * Affine::From(pen, 0, {em, em});
            // Unless the text is rotated, its baseline lands on a whole pixel row.
            if (isUpright) place.origin.y = std::round(place.origin.y);
            _surface.SetTexture(entry.texture);
            _surface.AddQuad(place, entry.bounds, Faded(color), entry.uv);
        }
    };
    if (style.shadowColor.a > 0) drawLayer(style.shadowOffset, outline, style.shadowColor);
    if (outline > 0) drawLayer({}, outline, style.outlineColor);
    drawLayer({}, 0, std::nullopt);
}

} // namespace Orvak::Engine
