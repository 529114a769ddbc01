#pragma once

#include "Base/Geometry.h"

#include <limits>
#include <optional>

namespace Orvak::Ui {

inline constexpr float Unbounded = std::numeric_limits<float>::infinity();

/// `Start` is the left or the top. Something with a size of its own is centred where it would be stretched.
enum class Align { Start, Center, End, Stretch };
enum class Justify { Start, Center, End, SpaceBetween, SpaceEvenly };

/// Points of a rectangle, for anchors and pivots.
namespace At {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
} // namespace At

/// Fractions of the parent's rectangle. Where `min` and `max` differ the element spans them; where they are equal it
/// keeps its own size and puts its pivot there.
struct Anchors {
    Vec2 min;
    Vec2 max;
};

/// How an element wants to be sized and placed, in canvas units.
struct Placement {
    /// Without these, the content decides or the parent stretches it.
    std::optional<float> width;
    std::optional<float> height;
    Vec2 minSize;
    Vec2 maxSize{Unbounded, Unbounded};
    /// Width over height; gives the side that is not fixed.
    std::optional<float> aspect;

    /// Its share of the room that the other children of a row or column leave.
    float grow = 0;
    /// Gives up height when its column overflows.
    bool shrinks = false;
    std::optional<Align> alignSelf;

    Insets margin;
    Insets padding;

    /// An anchored element floats: it takes no room in its parent's layout and ignores the parent's padding.
    std::optional<Anchors> anchors;
    /// The point that it turns and scales around.
    Vec2 pivot = At::Center;
};

} // namespace Orvak::Ui
