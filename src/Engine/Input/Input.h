#pragma once

#include "Base/Geometry.h"

namespace Orvak::Engine {

/// The finger and the back key as they are in this frame.
struct Input {
    Vec2 pointer; ///< In screen pixels.
    bool pointerHeld = false;
    bool pointerWentDown = false;
    bool pointerWentUp = false;
    bool backWentDown = false;

    static const Input& Current();
};

} // namespace Orvak::Engine
