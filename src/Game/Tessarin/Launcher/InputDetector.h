#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"

namespace Orvak::Tessarin {

class Playfield;

/// Gives each touch to whatever it begins on: a control of the screen, a part of the launcher, or else the aim.
class InputDetector final : public Engine::Component {
public:
    explicit InputDetector(Playfield& field) : _field(field) {}

private:
    void Update() override;
    /// Returns whether something other than the aim took the touch.
    bool RouteTouch(Vec2 screenPoint);

    Playfield& _field;
};

} // namespace Orvak::Tessarin
