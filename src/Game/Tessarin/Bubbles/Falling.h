#pragma once

#include "Engine/Scene/Component.h"

namespace Orvak::Engine {
class SpriteRenderer;
}

namespace Orvak::Tessarin {

/// Lets a bubble that hangs loose hop up, tumble down, fade and return to its pool.
class Falling final : public Engine::Component {
public:
    explicit Falling(Engine::SpriteRenderer& picture) : _picture(picture) {}

    void Fall();

private:
    Engine::SpriteRenderer& _picture;
};

} // namespace Orvak::Tessarin
