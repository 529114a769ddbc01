#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orvak {

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * Pi / 180;
}

constexpr float Degrees(float radians) {
    return radians * 180 / Pi;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Does not clamp `t`, so that overshooting curves work.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// A point, direction or size. Everywhere in the project y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }

    /// The unit vector, or zero for a vector too short to have a direction.
    [[nodiscard]] Vec2 Normalized() const { return Length() > 0.00001f ? *this / Length() : Vec2{}; }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// An axis-aligned rectangle, given by its bottom-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) { return FromCorners(center - size / 2, center + size / 2); }

    [[nodiscard]] constexpr Vec2 Min() const { return {x, y}; }
    [[nodiscard]] constexpr Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vec2 Size() const { return {width, height}; }
    [[nodiscard]] constexpr Vec2 Center() const { return Min() + Size() / 2; }
    [[nodiscard]] constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    [[nodiscard]] constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    [[nodiscard]] constexpr Rect Intersection(const Rect& other) const {
        return FromCorners({std::max(x, other.x), std::max(y, other.y)},
            {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
    }

    [[nodiscard]] constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    /// Grown by `margin` on every side; a negative margin shrinks it.
    [[nodiscard]] constexpr Rect Expanded(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle. One number sets all four; two set horizontal and vertical.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    [[nodiscard]] constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr bool operator==(const Insets&) const = default;
};

/// A 2D affine transform, given by the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cos = std::cos(Radians(degrees));
        const float sin = std::sin(Radians(degrees));
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    [[nodiscard]] constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    [[nodiscard]] constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    [[nodiscard]] Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }

    /// The smallest axis-aligned rectangle around the transformed `rect`.
    [[nodiscard]] Rect Bounds(const Rect& rect) const {
        const Vec2 size{std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
            std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height};
        return Rect::Around(Point(rect.Center()), size);
    }

    /// A transform that flattens the plane has no inverse; it yields one that maps everything to the origin.
    [[nodiscard]] constexpr Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
};

} // namespace Orvak
