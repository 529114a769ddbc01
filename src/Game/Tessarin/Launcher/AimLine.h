#pragma once

#include "Engine/Animation/Tween.h"

namespace Orvak::Engine {
class SpriteRenderer;
}

namespace Orvak::Tessarin {

class Playfield;

/// The row of dots that shows where the shooter aims, reflected once at the wall.
class AimLine final : public Engine::Component {
public:
    static constexpr int DefaultMaxDots = 10;
    static constexpr int SuperAimMaxDots = 22;
    static constexpr float DotGap = 0.32f;

    explicit AimLine(Playfield& field) : _field(field) {}

private:
    struct Dot {
        /// White, so that a dot of any colour shows against any backdrop.
        Engine::SpriteRenderer* rim = nullptr;
        Engine::SpriteRenderer* core = nullptr;
        float opacity = 1;
    };

    void Update() override;
    void CreateDot();
    void OrientDots(Vec2 direction);
    void SetShown(bool shown);

    Playfield& _field;
    std::vector<Dot> _dots;
    Engine::Tween _fade;
    float _opacity = 0;
    bool _dotsHidden = true;
};

} // namespace Orvak::Tessarin
