#pragma once

#include "Base/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace Orvak::Engine {

class Picture;
class SpriteSource;

/// A picture that can be drawn: a cheap handle, null by default. Loading needs no window.
///
/// The root element of an SVG file may carry `data-pivot="x y"` (fractions of the size from the bottom left; the
/// centre otherwise), `data-border="left top right bottom"` (sprite pixels) and, for a soft picture such as a glow,
/// `data-detail="0.5"`: the share of the size it is drawn at that it is rasterised at, to be drawn scaled up.
class Sprite final {
public:
    static constexpr float PixelsPerUnit = 100;

    Sprite() = default;

    /// A packaged SVG or PNG by its path without extension, such as "Images/Game/Fox"; null if there is none.
    static Sprite Load(std::string_view path);

    /// From the bytes of an SVG, PNG or JPEG file; null if they cannot be read.
    static Sprite Decode(std::string_view bytes, std::string name = {});

    static Sprite FromPicture(Picture picture, std::string name = {});

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The last part of the path that it was loaded from.
    [[nodiscard]] const std::string& Name() const;

    /// In sprite pixels; zero for a null sprite.
    [[nodiscard]] Vec2 Size() const;

    [[nodiscard]] Vec2 Pivot() const;

    /// The margins that keep their size when the sprite is drawn sliced.
    [[nodiscard]] Insets Border() const;

    /// The rectangle that the sprite covers around its pivot, in world units.
    [[nodiscard]] Rect Bounds() const;

    /// The largest rectangle of the sprite's proportions in the middle of `area`.
    [[nodiscard]] Rect FitInside(const Rect& area) const;

    /// Its pixels at its own size; empty for a null sprite.
    [[nodiscard]] Picture ToPicture() const;

    [[nodiscard]] const SpriteSource* Source() const { return _source.get(); }

private:
    explicit Sprite(std::shared_ptr<const SpriteSource> source) : _source(std::move(source)) {}

    std::shared_ptr<const SpriteSource> _source;
};

} // namespace Orvak::Engine
