#pragma once

#include "Base/Color.h"
#include "Base/Geometry.h"

#include <optional>

namespace Orvak::Engine {

/// Corner radii. One number sets all four; two set top and bottom. A radius too large for its shape makes a pill.
struct Corners {
    float topLeft = 0;
    float topRight = 0;
    float bottomRight = 0;
    float bottomLeft = 0;

    constexpr Corners() = default;
    constexpr Corners(float all) : Corners(all, all) {}
    constexpr Corners(float top, float bottom) : Corners(top, top, bottom, bottom) {}
    constexpr Corners(float topLeft, float topRight, float bottomRight, float bottomLeft)
        : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}

    constexpr bool operator==(const Corners&) const = default;
};

enum class GradientDirection { Down, Right, DownRight };

struct Shadow {
    Color color;
    Vec2 offset;
    float blur = 0; ///< How far the edge fades to either side.

    constexpr bool operator==(const Shadow&) const = default;
};

/// The look of a rounded rectangle.
struct ShapeStyle {
    Color color;
    std::optional<Color> gradientTo;
    GradientDirection gradientDirection = GradientDirection::Down;
    Corners radius;
    float borderWidth = 0; ///< The border lies inside the rectangle.
    Color borderColor;
    Shadow shadow;

    constexpr bool operator==(const ShapeStyle&) const = default;
};

/// The side from which a partly filled sprite grows. The two radial fills start at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

} // namespace Orvak::Engine
