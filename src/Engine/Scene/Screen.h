#pragma once

#include "Base/Geometry.h"

namespace Orvak::Engine {

/// The phone's display, in its own pixels from the bottom left. It does not change with the window.
struct Screen {
    Vec2 size{1170, 2340};
    float dpi = 480;
    Insets unsafeInsets; ///< What a notch or the system's bars cover.

    static const Screen& Current();

    [[nodiscard]] Rect Area() const { return {0, 0, size.x, size.y}; }

    [[nodiscard]] Rect SafeArea() const {
        return Rect::FromCorners(
            {unsafeInsets.left, unsafeInsets.bottom}, size - Vec2{unsafeInsets.right, unsafeInsets.top});
    }
};

} // namespace Orvak::Engine
