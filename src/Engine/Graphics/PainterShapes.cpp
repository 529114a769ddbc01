/*
 * Draws rounded sprites and boxes with shadow, fill and border as plain triangles, without any
 * shader for the smooth edges. A rounded rectangle is a set of nested outlines with equally many
 * vertices, so any two can be joined into a band, and alpha that falls to zero across a band gives
 * a soft edge or a blur. Colours are worked out per vertex from its place in the rectangle.
 * Upright boxes with square corners and no border skip all this and are snapped to whole pixels.
 */
#include "Engine/Graphics/Detail/Surface.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/Sprite.h"

namespace Orvak::Engine {
namespace {

/// A colour or a gradient across a rectangle.
struct Paint {
    Color from;
    // Left out, it makes a flat colour; this relies on `from` being declared first.
    Color to = from;
    GradientDirection direction = GradientDirection::Down;

    [[nodiscard]] Color At(Vec2 uv) const {
        switch (direction) {
        case GradientDirection::Down: return Lerp(from, to, 1 - uv.y);
        case GradientDirection::Right: return Lerp(from, to, uv.x);
        case GradientDirection::DownRight: break;
        }
        // Runs from 0 at the top left, (0, 1), to 1 at the bottom right, (1, 0).
        return Lerp(from, to, (uv.x + 1 - uv.y) / 2);
    }
};

/// Builds a rounded rectangle from concentric contours. Its edge is smooth because the outermost band fades out over
/// one pixel.
class RoundedRect final {
public:
    // The radii are listed in the order in which `Contour` visits the corners, which is not that
    // of `Corners`. The size of a pixel comes from the mean of both scales, so under an uneven
    // transform the soft edge is only about a pixel wide.
    RoundedRect(Surface& surface, const Affine& toPixels, const Rect& rect, Corners radius)
        : _surface(surface),
          _toPixels(toPixels),
          _rect(rect),
          _deepest(std::min(rect.width, rect.height) / 2),
          _pixel(2 / (toPixels.Scale().x + toPixels.Scale().y)),
          _radii{radius.topRight, radius.topLeft, radius.bottomLeft, radius.bottomRight} {
        // No radius may pass half the shorter side, or the arcs of neighbouring corners would
        // overlap.
        for (float& r : _radii) r = std::clamp(r, 0.0f, _deepest);
        // Growing with the square root keeps the gap between chord and arc at about 0.14 pixel or
        // less until the cap: a radius of 16 pixels takes 6 steps. Square corners still take one.
        _steps =
            std::clamp(static_cast<int>(std::ceil(1.5f * std::sqrt(std::ranges::max(_radii) / _pixel))), 1, MostSteps);
        for (int step = 0; step <= _steps; ++step) {
            const float angle = Pi / 2 * static_cast<float>(step) / static_cast<float>(_steps);
            _arc[step] = {std::cos(angle), std::sin(angle)};
        }
    }

    void Fill(const Paint& paint, float inset = 0) {
        // The fade straddles the true edge, half a pixel to each side. A shape narrower than a
        // pixel cannot hold the full colour, so one a quarter of a pixel wide gets a quarter of
        // the alpha.
        const int solid = Contour(inset + _pixel / 2, paint, std::min(2 * _deepest / _pixel, 1.0f));
        Cover(solid);
        Join(solid, Contour(inset - _pixel / 2, paint, 0));
    }

    /// A line thinner than a pixel is drawn one pixel wide and fainter.
    void Stroke(const Paint& paint, float width) {
        const float coverage = std::min(width / _pixel, 1.0f);
        width = std::max(width, _pixel);
        // The line lies inside the rectangle's edge. At 2 pixels wide its contours are at -0.5,
        // 0.5, 1.5 and 2.5 pixels; at a quarter of a pixel the middle two coincide and carry a
        // quarter of the alpha.
        int previous = Contour(-_pixel / 2, paint, 0);
        previous = Join(previous, Contour(_pixel / 2, paint, coverage));
        previous = Join(previous, Contour(width - _pixel / 2, paint, coverage));
        Join(previous, Contour(width + _pixel / 2, paint, 0));
    }

    void FillBlurred(const Paint& paint, float blur) {
        if (blur < _pixel) return Fill(paint);
        constexpr int Bands = 6;
        const float innermost = std::min(blur, _deepest);
        int previous = Contour(innermost, paint, 1);
        Cover(previous);
        for (int band = 1; band <= Bands; ++band) {
            const float t = static_cast<float>(band) / Bands;
            // Alpha follows a curve that is flat at both ends, so no crease shows where the blur
            // begins or stops. Where the shape is deep enough for the whole blur, band 3 lies on
            // the true edge with alpha 0.5.
            previous = Join(previous, Contour(Lerp(innermost, -blur, t), paint, 1 - t * t * (3 - 2 * t)));
        }
    }

private:
    static constexpr int MostSteps = 32;

    [[nodiscard]] int ContourLength() const { return 4 * (_steps + 1); }

    /// Adds the vertices of the outline moved inwards by `inset`, and returns the number of the first.
    int Contour(float inset, const Paint& paint, float alpha) {
        static constexpr std::array<Vec2, 4> Quadrants{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        // A deeper inset would turn the outline inside out. A negative one moves it outwards and
        // widens the radii.
        inset = std::min(inset, _deepest);
        const Vec2 half = _rect.Expanded(-inset).Size() / 2;
        int last = 0;
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const float radius = std::max(_radii[corner] - inset, 0.0f);
            for (int step = 0; step <= _steps; ++step) {
                // Every other corner is mirrored, so its arc is walked backwards to keep the
                // outline running one way round.
                const Vec2 along = _arc[corner % 2 == 0 ? step : _steps - step];
                // With a half size of (50, 30) and a radius of 10, the arc runs from (50, 20) to
                // (40, 30) before it is mirrored. At radius 0 its points coincide but are still
                // added, since `Join` pairs vertices by number.
                const Vec2 point = _rect.Center() + (half + (along - Vec2{1, 1}) * radius) * Quadrants[corner];
                // Measured against the full rectangle, not the moved outline, so that picture and
                // gradient line up across the contours. The rectangle must not be empty.
                const Vec2 uv{(point.x - _rect.x) / _rect.width, (point.y - _rect.y) / _rect.height};
                const Color color = paint.At(uv);
                last = _surface.AddVertex(_toPixels.Point(point), color.WithAlpha(color.a * alpha), uv);
            }
        }
        // Relies on the surface numbering vertices one after another.
        return last + 1 - ContourLength();
    }

    /// Zigzags across the inside, which gives fewer slivers than a fan.
    void Cover(int contour) {
        // Works inwards from both ends of the outline, which is convex and has an even number of
        // vertices: 8 of them give 6 triangles.
        for (int low = contour, high = contour + ContourLength() - 1; low + 1 < high; ++low, --high) {
            _surface.AddTriangle(low, low + 1, high);
            _surface.AddTriangle(low + 1, high - 1, high);
        }
    }

    /// Fills the band between two contours and returns the second.
    int Join(int from, int to) {
        for (int i = 0; i < ContourLength(); ++i) {
            // The remainder joins the last vertex to the first and closes the ring.
            const int next = (i + 1) % ContourLength();
            _surface.AddTriangle(from + i, to + i, to + next);
            _surface.AddTriangle(from + i, to + next, from + next);
        }
        return to;
    }

    Surface& _surface;
    Affine _toPixels;
    Rect _rect;
    float _deepest;
    float _pixel; ///< The size of a real pixel in local units.
    std::array<float, 4> _radii;
    std::array<Vec2, MostSteps + 1> _arc;
    int _steps = 1;
};

/// Snaps to whole pixels, so that thin lines are crisp and neighbouring boxes show no seam.
void FillUprightBox(Surface& surface, const Affine& toPixels, const Rect& rect, const Paint& paint) {
    const auto snap = [](float from, float to) {
        const float start = std::round(from);
        // A box that rounds to nothing still gets one pixel, on the side it extends to: 10.2 to
        // 10.4 becomes 10 to 11, and 20.4 to 20.2, as when y is flipped, becomes 20 to 19.
        return std::pair(start, std::round(to) != start ? std::round(to) : start + std::copysign(1.0f, to - from));
    };
    const Vec2 min = toPixels.Point(rect.Min());
    const Vec2 max = toPixels.Point(rect.Max());
    const auto [left, right] = snap(min.x, max.x);
    const auto [bottom, top] = snap(min.y, max.y);
    const int first = surface.AddVertex({left, bottom}, paint.At({0, 0}));
    surface.AddVertex({right, bottom}, paint.At({1, 0}));
    surface.AddVertex({right, top}, paint.At({1, 1}));
    surface.AddVertex({left, top}, paint.At({0, 1}));
    surface.AddTriangle(first, first + 1, first + 2);
    surface.AddTriangle(first, first + 2, first + 3);
}

/// Blurring rounds off corners.
Corners AtLeast(Corners corners, float radius) {
    return {std::max(corners.topLeft, radius), std::max(corners.topRight, radius),
        std::max(corners.bottomRight, radius), std::max(corners.bottomLeft, radius)};
}

} // namespace

void Painter::DrawRounded(const Sprite& sprite, const Rect& rect, Corners radius, Color tint) {
    if (radius == Corners{}) return DrawSprite(sprite, rect, tint);
    if (!sprite || !Shows(rect, tint)) return;
    UseSprite(sprite, rect.Size());
    RoundedRect(_surface, _toPixels, rect, radius).Fill({Faded(tint)});
}

void Painter::DrawShape(const Rect& rect, const ShapeStyle& style) {
    // `Contour` divides by the width and height.
    if (rect.IsEmpty()) return;
    const Shadow& shadow = style.shadow;
    const Rect shadowRect = Rect::Around(rect.Center() + shadow.offset, rect.Size());
    // The shadow is tested on its own, with its blur, because it can reach into the clip when the
    // box does not. It is drawn first and so lies underneath.
    if (Shows(shadowRect.Expanded(shadow.blur), shadow.color)) {
        _surface.SetTexture(nullptr);
        RoundedRect(_surface, _toPixels, shadowRect, AtLeast(style.radius, shadow.blur))
            .FillBlurred({Faded(shadow.color)}, shadow.blur);
    }

    const Color end = style.gradientTo.value_or(style.color);
    // The more opaque end decides, or a gradient that starts out transparent would be dropped.
    const bool hasFill = Shows(rect, style.color.a > end.a ? style.color : end);
    const bool hasBorder = style.borderWidth > 0 && Shows(rect, style.borderColor);
    if (!hasFill && !hasBorder) return;

    // Set here as well, since the shadow may have been skipped and an earlier drawing's texture
    // would still be in use.
    _surface.SetTexture(nullptr);
    const Paint paint{Faded(style.color), Faded(end), style.gradientDirection};
    // A turned box cannot be snapped to whole pixels, so it goes through the soft-edged shape even
    // with square corners.
    const bool isUpright = _toPixels.xAxis.y == 0 && _toPixels.yAxis.x == 0;
    if (!hasBorder && isUpright && style.radius == Corners{}) return FillUprightBox(_surface, _toPixels, rect, paint);

    RoundedRect shape(_surface, _toPixels, rect, style.radius);
    // Under a solid border the fill stops short, or it would shine through the border's soft edge.
    if (hasFill) shape.Fill(paint, hasBorder && style.borderColor.a >= 1 ? style.borderWidth / 2 : 0);
    if (hasBorder) shape.Stroke({Faded(style.borderColor)}, style.borderWidth);
}

} // namespace Orvak::Engine
