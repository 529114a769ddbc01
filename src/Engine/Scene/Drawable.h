#pragma once

#include "Engine/Scene/Component.h"

namespace Orvak::Engine {

class Painter;

/// A component that can be seen. Under a canvas it is drawn in hierarchy order, in the canvas's units; anywhere else
/// the world renderer draws it.
class Drawable : public Component {
public:
    /// The painter's transform is already that of the object.
    virtual void Draw(Painter& painter) = 0;
};

} // namespace Orvak::Engine
