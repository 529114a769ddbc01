#pragma once

#include "Base/Geometry.h"

#include <string>

namespace Orvak::Engine {

/// Something that the user did, in the phone's terms.
struct WindowEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Back,
        Text, ///< Typed or pasted.
        Backspace,
        Delete,
        Left,
        Right,
        Home,
        End,
        Enter,
        Minimized,
        Restored,
        FocusGained,
        FocusLost,
        Quit,
    };

    Kind kind = Kind::PointerMove;
    Vec2 position; ///< Of the pointer in screen space, for pointer and wheel events.
    Vec2 wheel;    ///< In notches; y is positive away from the user, which scrolls towards the top.
    std::string text;
};

} // namespace Orvak::Engine
