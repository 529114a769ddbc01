#pragma once

#include "Engine/Scene/Component.h"

namespace Orvak::Tessarin {

class Playfield;

/// The area above the top row. It catches the shots that touch no bubble.
class TopBound final : public Engine::Component {
public:
    /// How far above the middle of row 0 it begins.
    static constexpr float Clearance = 0.1f;

    explicit TopBound(Playfield& field) : _field(field) {}

    /// Takes the board's own coordinates.
    void PlaceOver(float topRowHeight, float boardWidth);

private:
    void OnCreated() override;

    Playfield& _field;
};

} // namespace Orvak::Tessarin
