/*
 * Turns sprites and meshes in local coordinates into textured triangles on a surface. Each drawing
 * first drops what would not show, then picks a texture fine enough for the pixels it will cover,
 * and only then adds vertices, already transformed to pixels and with the opacity multiplied in.
 * Transform, opacity and the stack of clips are state that later drawings share. The frame ends
 * when the painter is destroyed, so the surface has to outlive it.
 */
#include "Engine/Graphics/Painter.h"

#include "Engine/Graphics/Detail/SpriteSource.h"
#include "Engine/Graphics/Detail/Surface.h"
#include "Engine/Graphics/Mesh.h"

namespace Orvak::Engine {
namespace {

// In an eight-bit channel this is 255 / 512, less than half a step.
constexpr float LeastVisibleAlpha = 1.0f / 512;

/// The part of `rect` that `unit` covers of the unit square.
Rect PartOf(const Rect& rect, const Rect& unit) {
    return Rect::FromCorners(rect.Min() + rect.Size() * unit.Min(), rect.Min() + rect.Size() * unit.Max());
}

// In the unit square, whose y goes up: a quarter from the right is {0.75, 0, 0.25, 1}. The two
// clock methods are handled by the caller and must not come here.
Rect FilledPart(FillMethod method, float amount) {
    switch (method) {
    case FillMethod::FromRight: return {1 - amount, 0, amount, 1};
    case FillMethod::FromBottom: return {0, 0, 1, amount};
    case FillMethod::FromTop: return {0, 1 - amount, 1, amount};
    default: return {0, 0, amount, 1};
    }
}

/// Where a hand from the middle of the unit square meets its edge, `turns` clockwise from the top.
Vec2 ClockHand(float turns) {
    const Vec2 direction{std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)};
    // Scales the longer component to a half, which puts the point on the edge: 0 turns give (0.5,
    // 1), and an eighth gives the corner (1, 1).
    return Vec2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

/// The four cuts along one axis of a sliced sprite. Borders that do not fit shrink together.
std::array<float, 4> Cuts(float start, float length, float low, float high) {
    // Borders of 8 and 12 in a length of 10 are halved to 4 and 6; the two inner cuts then meet at
    // 4 and the middle is empty.
    const float fit = low + high > length ? length / (low + high) : 1;
    return {start, start + low * fit, start + length - high * fit, start + length};
}

/// How many of the target's pixels a sprite pixel covers along the first edges of a mesh part.
float PixelsPerSpritePixel(const Mesh& mesh, std::span<const int> indices, Vec2 spriteSize, const Affine& toPixels) {
    // Two edges are enough for a quad, whose first three corners span its width and its height.
    // The larger result wins, so that neither axis gets too coarse a picture. Without usable edges
    // it stays 0.
    float largest = 0;
    for (std::size_t i = 1; i < std::min<std::size_t>(indices.size(), 3); ++i) {
        const Mesh::Vertex& a = mesh.vertices[indices[i - 1]];
        const Mesh::Vertex& b = mesh.vertices[indices[i]];
        const float spritePixels = ((b.uv - a.uv) * spriteSize).Length();
        // An edge along which the picture does not change says nothing about its scale, and would
        // divide by zero.
        if (spritePixels == 0) continue;
        largest = std::max(largest, toPixels.Direction(b.position - a.position).Length() / spritePixels);
    }
    return largest;
}

} // namespace

Painter::Painter(Surface& surface, const Rect& view, const Rect& viewport) : _surface(surface), _clips{viewport} {
    // The vertical scale is negative because screen space goes up and pixels go down: the bottom
    // of `view` lands on the lower edge of `viewport`, at its greatest y.
    const Vec2 scale{viewport.width / view.width, -viewport.height / view.height};
    _screenToPixels = Affine::From(Vec2{viewport.x, viewport.Max().y} - view.Min() * scale, 0, scale);
    _toPixels = _screenToPixels;
    _surface.SetClip(viewport);
}

Painter::~Painter() {
    _surface.EndFrame();
}

void Painter::SetTransform(const Affine& localToScreen) {
    _transform = localToScreen;
    _toPixels = _screenToPixels * localToScreen;
}

void Painter::PushClip(const Rect& rect) {
    // Clips are stored in pixels, so a later `SetTransform` does not move them, and each is cut to
    // the one below, so a nested clip never shows more than its parent.
    _clips.push_back(_clips.back().Intersection(_toPixels.Bounds(rect)));
    _surface.SetClip(_clips.back());
}

void Painter::PopClip() {
    // Needs a matching `PushClip`: the viewport at the bottom of the stack has to stay, as the
    // last entry is read without a check.
    _clips.pop_back();
    _surface.SetClip(_clips.back());
}

bool Painter::IsPreparing() const {
    return _surface.IsPreparing();
}

bool Painter::IsVisible(const Rect& rect) const {
    // Tests the bounds, so a rotated rectangle may count as visible though only its empty corners
    // reach the clip.
    return _clips.back().Overlaps(_toPixels.Bounds(rect));
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint) {
    if (!sprite || !Shows(rect, tint)) return;
    UseSprite(sprite, rect.Size());
    _surface.AddQuad(_toPixels, rect, Faded(tint));
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color tint, float borderScale) {
    const Insets border = sprite.Border();
    if (border == Insets{}) return DrawSprite(sprite, rect, tint);
    if (!Shows(rect, tint)) return;

    const Vec2 size = sprite.Size();
    const auto xs = Cuts(rect.x, rect.width, border.left * borderScale, border.right * borderScale);
    const auto ys = Cuts(rect.y, rect.height, border.bottom * borderScale, border.top * borderScale);
    const auto us = Cuts(0, 1, border.left / size.x, border.right / size.x);
    const auto vs = Cuts(0, 1, border.bottom / size.y, border.top / size.y);
    // The texture is chosen for the scale of the border, not for that of the stretched middle, so
    // the corners stay sharp however large `rect` is.
    UseSprite(sprite, size * borderScale);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect cell = Rect::FromCorners({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]});
            const Rect uv = Rect::FromCorners({us[x], vs[y]}, {us[x + 1], vs[y + 1]});
            // Cells are empty where a side has no border or the borders have used up the middle.
            if (!cell.IsEmpty()) _surface.AddQuad(_toPixels, cell, Faded(tint), uv);
        }
    }
}

void Painter::DrawFilled(const Sprite& sprite, const Rect& rect, FillMethod method, float amount, Color tint) {
    if (amount >= 1) return DrawSprite(sprite, rect, tint);
    if (!sprite || amount <= 0 || !Shows(rect, tint)) return;
    UseSprite(sprite, rect.Size());
    if (method != FillMethod::Clockwise && method != FillMethod::CounterClockwise) {
        const Rect part = FilledPart(method, amount);
        // The same part is cut from the rectangle and from the picture, so the picture is
        // uncovered rather than squeezed.
        return _surface.AddQuad(_toPixels, PartOf(rect, part), Faded(tint), part);
    }

    const auto add = [&](Vec2 uv) {
        return _surface.AddVertex(_toPixels.Point(rect.Min() + rect.Size() * uv), Faded(tint), uv);
    };
    const float direction = method == FillMethod::Clockwise ? 1 : -1;
    const int center = add({0.5f, 0.5f});
    add(ClockHand(0));
    // The square's corners lie at odd eighths of a turn, so steps of an eighth never cut one off.
    // An amount of 0.3 takes three triangles, with hands at 0.125, 0.25 and 0.3.
    for (int eighth = 0; static_cast<float>(eighth) / 8 < amount; ++eighth) {
        const int next = add(ClockHand(direction * std::min(static_cast<float>(eighth + 1) / 8, amount)));
        _surface.AddTriangle(center, next - 1, next);
    }
}

void Painter::DrawMesh(const Mesh& mesh, Color tint) {
    // Like the other drawings, one too faint to show asks for no pictures: a panel fading in would otherwise make all
    // its meshes' pictures in its first frame, where nothing of them shows yet.
    if (tint.a * _opacity < LeastVisibleAlpha && !IsPreparing()) return;
    std::span<const int> rest = mesh.indices;
    for (const Mesh::Part& part : mesh.parts) {
        // A part that claims more indices than are left gets only those.
        const auto indices = rest.first(std::min<std::size_t>(part.indexCount, rest.size()));
        rest = rest.subspan(indices.size());
        const float scale = PixelsPerSpritePixel(mesh, indices, part.sprite.Size(), _toPixels);
        _surface.SetTexture(part.sprite ? _surface.TextureOf(*part.sprite.Source(), scale) : nullptr);
        // Vertices are added once per index rather than shared, so the last three always form the
        // triangle. One or two indices left over at the end draw nothing.
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const Mesh::Vertex& vertex = mesh.vertices[indices[i]];
            const int added =
                _surface.AddVertex(_toPixels.Point(vertex.position), Faded(vertex.color * tint), vertex.uv);
            if (i % 3 == 2) _surface.AddTriangle(added - 2, added - 1, added);
        }
    }
}

bool Painter::Shows(const Rect& rect, Color color) const {
    return (color.a * _opacity >= LeastVisibleAlpha || IsPreparing()) && !rect.IsEmpty() && IsVisible(rect);
}

// Has to run before the vertices are added, and with a sprite that is not null. The more stretched
// axis decides: 100 by 100 sprite pixels over 200 by 50 real ones ask for scale 2.
void Painter::UseSprite(const Sprite& sprite, Vec2 localSize) {
    const Vec2 pixels = localSize * _toPixels.Scale();
    const float scale = std::max(pixels.x / sprite.Size().x, pixels.y / sprite.Size().y);
    _surface.SetTexture(_surface.TextureOf(*sprite.Source(), scale));
}

} // namespace Orvak::Engine
