#pragma once

#include "Engine/Graphics/ShapeStyle.h"

#include <vector>

namespace Orvak::Engine {

class Sprite;
class Surface;
class TextLayout;
struct Mesh;

/// Draws one frame, later things over earlier ones. Rectangles and points are local: the transform takes them to screen
/// space, the phone's pixels from the bottom left. What lies outside the clip, and a null sprite, cost next to nothing.
class Painter final {
public:
    /// Shows the screen rectangle `view` in the pixel rectangle `viewport` of the surface.
    Painter(Surface& surface, const Rect& view, const Rect& viewport);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    [[nodiscard]] const Affine& Transform() const { return _transform; }
    void SetTransform(const Affine& localToScreen);

    /// Multiplies the alpha of all that is drawn from now on.
    [[nodiscard]] float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }

    /// Whether it only goes through what it would draw, so that its pictures are made before they show: it then draws
    /// nothing, and faded-out parts too, which may be fading in.
    [[nodiscard]] bool IsPreparing() const;

    /// Narrows the clip to the screen-aligned bounds of the local `rect`.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Whether any of the local `rect` lies inside the clip.
    [[nodiscard]] bool IsVisible(const Rect& rect) const;

    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint = Colors::White);

    /// Stretches only the middle; a sprite pixel of the border covers `borderScale` local units.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color tint = Colors::White, float borderScale = 1);

    /// Shows the fraction `amount` of the sprite.
    void DrawFilled(
        const Sprite& sprite, const Rect& rect, FillMethod method, float amount, Color tint = Colors::White);

    void DrawRounded(const Sprite& sprite, const Rect& rect, Corners radius, Color tint = Colors::White);
    void DrawShape(const Rect& rect, const ShapeStyle& style);
    void DrawText(const TextLayout& text, Vec2 topLeft, Color tint = Colors::White);
    void DrawMesh(const Mesh& mesh, Color tint = Colors::White);

private:
    [[nodiscard]] bool Shows(const Rect& rect, Color color) const;
    [[nodiscard]] Color Faded(Color color) const { return color.WithAlpha(color.a * _opacity); }
    void UseSprite(const Sprite& sprite, Vec2 localSize);

    Surface& _surface;
    Affine _screenToPixels;
    Affine _transform;
    Affine _toPixels;
    float _opacity = 1;
    std::vector<Rect> _clips;
};

} // namespace Orvak::Engine
