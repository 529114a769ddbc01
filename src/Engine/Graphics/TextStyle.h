/*
 * Describes how text looks as a plain value that can be compared and built in constant
 * expressions. The With functions leave the original alone and return a changed copy, so calls can
 * be chained from a shared base style.
 */
#pragma once

#include "Base/Color.h"
#include "Base/Geometry.h"

namespace Orvak::Engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float size = 42; ///< The height of the font's em; a line is 1.25 times as high.
    bool bold = false;
    Color color = Colors::White;
    // In the same units as the size; 0 draws no outline.
    float outlineWidth = 0;
    Color outlineColor = Colors::Black;
    Vec2 shadowOffset;
    // The shadow is drawn only if this has some alpha.
    Color shadowColor;
    // Scales the distance from one baseline to the next; a single line keeps its height.
    float lineSpacing = 1;

    [[nodiscard]] constexpr TextStyle WithSize(float value) const { return With(&TextStyle::size, value); }
    [[nodiscard]] constexpr TextStyle WithColor(Color value) const { return With(&TextStyle::color, value); }
    [[nodiscard]] constexpr TextStyle WithBold(bool value = true) const { return With(&TextStyle::bold, value); }

    [[nodiscard]] constexpr TextStyle WithOutline(float width, Color value) const {
        return With(&TextStyle::outlineWidth, width).With(&TextStyle::outlineColor, value);
    }

    constexpr bool operator==(const TextStyle&) const = default;

private:
    template <class T>
    [[nodiscard]] constexpr TextStyle With(T TextStyle::* field, T value) const {
        TextStyle copy = *this;
        copy.*field = value;
        return copy;
    }
};

} // namespace Orvak::Engine
