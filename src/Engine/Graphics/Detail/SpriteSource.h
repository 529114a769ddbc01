#pragma once

#include "Base/Geometry.h"
#include "Engine/Graphics/Picture.h"

#include <memory>
#include <string>

namespace Orvak::Engine {

/// What a sprite is made from, and how to get its pixels at a given size.
class SpriteSource : public std::enable_shared_from_this<SpriteSource> {
public:
    /// Null unless `text` has an SVG root element with a size.
    static std::shared_ptr<SpriteSource> FromSvg(std::string_view text);
    static std::shared_ptr<SpriteSource> FromPicture(Picture picture);

    virtual ~SpriteSource() = default;

    /// Sizes are rounded up to a few levels, so that a growing or shrinking sprite is rasterised only a few times.
    [[nodiscard]] virtual int LevelFor(float pixelsPerSpritePixel) const = 0;
    [[nodiscard]] virtual Picture Rasterize(int level) const = 0;
    /// What its pictures are made from, by which they are kept between launches; empty where rasterising is quick.
    [[nodiscard]] virtual std::string_view Contents() const { return {}; }

    std::string name;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Insets border;
    /// The share of the drawn size that its pictures are made at: below 1 for a soft picture, such as a glow, which
    /// drawn scaled up looks the same and costs a fraction of the time and memory.
    float detail = 1;
};

} // namespace Orvak::Engine
